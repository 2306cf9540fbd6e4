#pragma once

#include <QString>

// Faults struck into the test program's own writes of one file, as a
// failing disk or a killed program strikes them: the program's calls that
// write to a file (write, pwrite, writev, pwritev and fallocate) pass here
// before they reach the system, and every other file is left alone.
class DiskFault {
public:
    enum class Kind {
        ErrorPartWay,  // the first write into the file writes half of what it
                       // was given, the next fails once with EIO (a disk
                       // error); later ones go through
        KilledPartWay, // the first write into it writes half of what it was
                       // given, and the program is killed there
        NoRoomSetAside, // room for it cannot be set aside (fallocate is not
                        // supported, as on some file systems)
    };

    // Strikes the file at path (the file itself, whatever names it later
    // has) while the fault lives.
    DiskFault(const QString& path, Kind kind);
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    // Whether a write or a reservation of the file was struck.
    bool struck() const;
};
