#pragma once

#include "modSunSign.h"

// The sun-sign test's pair as its input window leaves them: Asha, an Aries
// born on 25 March 1990, and Ben, a Leo born on 25 July 1988.
inline void FillSunSignPair()
{
    auto& s = modSunSign::state();
    s = modSunSign::State{};
    s.NameM = "Asha";
    s.MonthM = "March";
    s.DateM = "25";
    s.YearM = "1990";
    s.SunSignM = "Aries";
    s.NameF = "Ben";
    s.MonthF = "July";
    s.DateF = "25";
    s.YearF = "1988";
    s.SunSignF = "Leo";
}
