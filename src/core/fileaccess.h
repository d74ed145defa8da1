#pragma once
// What a data path holds, judged before anything is opened: only a regular file is read or written.
// Opening a pipe would block the one UI thread, and a folder or a dangling link is no data file.
//
// Every file the program writes whole goes through replace(): the new bytes go into a file beside
// the target, every byte is checked to have reached it, it is synced and then renamed over the
// target. A failure at any step removes the new file and leaves the target as it was; a file that
// cannot be replaced whole is not written at all (never rewritten in place). The new file's name
// says whose it is (newFileMark), so that one a killed process left is removed at the next write
// of its target.
//
// Nothing is written through a link: everyone in the office may write to the program folder, and a
// link there would aim another user's save at any file that user may write.
#include <QByteArrayView>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace fileaccess {

enum class Kind {
  Missing,  // nothing at all: may be created
  Regular,  // a regular file, or a link to one
  Other     // a folder, pipe, device, socket or dangling link: unreadable
};

Kind kindOf(const QString& path);
// The same for a file the program writes (an archive, a file it replaces): a link, even to a
// regular file, is Other.
Kind kindOfOwn(const QString& path);

// Between the target's name and a few letters of its own in the name of a new file being written.
inline constexpr char newFileMark[] = ".~new-";

// Syncs the folder that holds path, so that a file made, renamed or removed there stays so.
void syncFolderOf(const QByteArray& path);

// Puts a file this user made for the office's other users too in `group`, the group they share it
// through, where this user is in it; otherwise it stays in this user's own.
void shareWithGroup(int fd, gid_t group);

// The whole of a regular file (kindOf: Regular); false when it cannot be opened or its read breaks
// off before the end (an I/O error, a shared folder gone), which hands back what came without an
// error: that part is never the file.
[[nodiscard]] bool readWhole(const QString& path, QByteArray& bytes);
// Tests break a read off: given the bytes that came, how many of them arrive.
inline qsizetype (*readForTesting)(qsizetype size) = nullptr;

// Replaces the file at path with bytes. False, with the target untouched, when the target is not a
// regular file (a link is not), is read-only, or the new file cannot be made, written whole, synced
// or renamed.
[[nodiscard]] bool replace(const QString& path, QByteArrayView bytes);

// The same for a file made in pieces (a large export, the PDF): write hands each piece to put in
// order, and gives up with false when put does or when it fails itself.
using Put = std::function<bool(QByteArrayView piece)>;
[[nodiscard]] bool replace(const QString& path, const std::function<bool(const Put& put)>& write);

}  // namespace fileaccess
