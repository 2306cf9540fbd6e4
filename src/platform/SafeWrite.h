#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The file a save to path writes: path itself, or where the links it names
// lead in the end, a relative link read from its own folder; the file need
// not exist yet. Empty when the links go round (error says why).
QString fileWrittenFor(const QString& path, QString* error = nullptr);

// Writes data to path through a temporary file beside the file written
// (fileWrittenFor), which takes its place only once it is completely
// written and synced; the folder is synced after. A failed write leaves an
// existing file as it was, and no temporary file. Any name the folder takes
// can be written and replaced, the longest included. A replaced file keeps
// its owner, group, permissions, access list and other extended
// attributes. Where the user may not give a new file all of these, and for
// a file with more than one name (so that every name holds what was saved),
// the old file itself is written over instead, so that it stays the same
// file: what it held is first kept whole, on the disk, in a copy beside it
// ("report (old copy).rtf"), which any failure puts back and which goes
// once the new content is on the disk; should the program die meanwhile,
// the copy stays. Where no such copy can be made, the file is left as it
// was and error says so. A name that
// holds anything but a regular file (a pipe, a device, a socket, a folder)
// is refused before anything is written and left as it is; a link stays a
// link, its file written, whether that exists yet or not. On failure,
// error (when given) says why, in the system's words.
bool writeFileSafely(const QString& path, const QByteArray& data, QString* error = nullptr);

// Whether a save can create its file in folder, tried as the save would and
// leaving nothing behind; when not, error says why in the system's words.
bool canCreateFileIn(const QString& folder, QString* error = nullptr);

// At most maxBytes from the start of the regular file at path (a link to one
// is followed); nothing for anything else, which is looked at but never
// opened, and for a file that cannot be read.
std::optional<QByteArray> readRegularFileStart(const QString& path, qint64 maxBytes);

} // namespace platform
