/*
 * An in-memory file system behind the system-call interface that the conversion code calls. Files
 * and folders are shared Node objects under one root, and descriptors are map entries holding a
 * node, its flags and an offset. Every path call resolves through Walk and Find, and every change
 * advances a logical clock whose tick becomes the modification time. Options switch unnamed files
 * and the kernel copy on or off, and Clear empties the tree and the descriptors between inputs
 * while the root and counters stay.
 */
#include "fuzz/memory_system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tovrin::fuzz {

namespace {

// A file or folder, told apart by the type bits in mode: regular files use bytes and folders use
// names. Shared ownership lets a node outlive its last name while a descriptor still holds it.
struct Node {
    mode_t mode = 0;  // type and permission bits
    ino_t inode = 0;
    // Raised by Enter and lowered by Remove or replacement; MakeFolders and the constructor set it
    // to 1 directly. Fill reports it as st_nlink.
    nlink_t links = 0;
    uid_t owner = 0;
    gid_t group = 0;
    timespec modified{};
    std::string bytes;                                                // a regular file's content
    // The transparent comparator lets a string_view path part find an entry without building a
    // string.
    std::map<std::string, std::shared_ptr<Node>, std::less<>> names;  // a folder's entries
    std::map<std::string, std::string> attributes;
    int exclusiveHolder = -1;  // the descriptor holding an exclusive flock
    // Each descriptor appears here at most once, because Flock drops its old hold before adding a
    // new one.
    std::vector<int> sharedHolders;

    bool IsFolder() const { return S_ISDIR(mode); }
};

using NodePtr = std::shared_ptr<Node>;

// One open descriptor: the node it keeps alive, the open flags and the offset that Read and Write
// advance.
struct Descriptor {
    NodePtr node;
    int flags = 0;
    off_t offset = 0;
};

// -1 with errno set, as the system calls fail.
int Fail(int error)
{
    errno = error;
    return -1;
}

// The parts of `path` into `parts`, "." and ".." taken as they read: views into `path`, so that
// a look-up allocates nothing.
void SplitPath(std::string_view path, std::vector<std::string_view>& parts)
{
    parts.clear();
    std::size_t start = 0;
    // The `<=` takes the part after the last slash. For a path ending in '/', that part is empty
    // and is skipped. Example: "/a/./b/../c" gives a, c, and ".." at the root is dropped, so
    // "/../x" gives x.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
}

// Null with errno set, for the look-ups below.
std::nullptr_t None(int error)
{
    errno = error;
    return nullptr;
}

}  // namespace

// Everything the calls change lives here, behind state_, which is why the public methods can all
// be const.
struct MemorySystemCalls::State {
    Options options;
    NodePtr root;
    std::map<int, Descriptor> open;
    // Mutable so the const look-ups can reuse one vector. Its views point into the path being
    // looked up, so they are valid only while that path lives.
    mutable std::vector<std::string_view> parts;  // a path's parts while it is looked up
    // Descriptor numbers start past 0–2 and only grow, so a closed number is not handed out again
    // until Clear resets the counter.
    int nextDescriptor = 3;
    // The root is the first node made, so it takes inode 2.
    ino_t nextInode = 2;
    long long clock = 1;  // a logical time, one tick a change

    NodePtr NewNode(mode_t mode)
    {
        auto node = std::make_shared<Node>();
        node->mode = mode;
        node->inode = nextInode++;
        node->owner = options.user;
        node->group = options.group;
        // Each node takes the next tick as its time, in whole seconds. Ticks never repeat, so no
        // two changes share a time.
        node->modified = {static_cast<time_t>(clock++), 0};
        return node;
    }

    // The folder that holds the last part of `path`, and that part (a view into `path`); null
    // (errno set) when a folder on the way is missing or not a folder. The root has no name in
    // a folder: for it the name is empty.
    Node* Walk(const char* path, std::string_view& name) const
    {
        if (path == nullptr || *path == '\0')
            return None(ENOENT);
        SplitPath(path, parts);
        Node* folder = root.get();
        // "/", "/." and "/.." split to nothing: the root itself, with an empty name.
        if (parts.empty()) {
            name = {};
            return folder;
        }
        name = parts.back();
        // Only the parts before the last must exist and be folders; the last is left for the
        // caller to look up, create or remove. Example: "/data/out/x" walks data and out, then
        // returns out with the name x.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            const auto it = folder->names.find(parts[i]);
            if (it == folder->names.end())
                return None(ENOENT);
            if (!it->second->IsFolder())
                return None(ENOTDIR);
            folder = it->second.get();
        }
        return folder;
    }

    // As Walk, but the root, which no folder holds, is refused.
    Node* Parent(const char* path, std::string_view& name) const
    {
        Node* folder = Walk(path, name);
        // Entering, replacing or removing the root itself fails with EBUSY.
        if (folder != nullptr && name.empty())
            return None(EBUSY);
        return folder;
    }

    // The node at `path`; null (errno set) when there is none.
    NodePtr Find(const char* path) const
    {
        std::string_view name;
        const Node* folder = Walk(path, name);
        if (folder == nullptr)
            return nullptr;
        if (name.empty())
            return root;
        const auto it = folder->names.find(name);
        if (it == folder->names.end())
            return None(ENOENT);
        return it->second;
    }

    // EBADF for a number never opened or already closed.
    Descriptor* Get(int fd)
    {
        const auto it = open.find(fd);
        if (it == open.end())
            return None(EBADF);
        return &it->second;
    }

    int Add(NodePtr node, int flags)
    {
        // Offsets start at 0 whatever the flags.
        const int fd = nextDescriptor++;
        open[fd] = Descriptor{std::move(node), flags, 0};
        return fd;
    }

    void Touch(Node& node) { node.modified = {static_cast<time_t>(clock++), 0}; }

    // O_ACCMODE isolates the access mode; O_RDWR counts as both readable and writable.
    static bool Writable(const Descriptor& d) { return (d.flags & O_ACCMODE) != O_RDONLY; }
    static bool Readable(const Descriptor& d) { return (d.flags & O_ACCMODE) != O_WRONLY; }

    ssize_t WriteAt(Descriptor& d, const void* data, size_t size, off_t at)
    {
        if (!Writable(d) || d.node->IsFolder())
            return Fail(EBADF);
        std::string& bytes = d.node->bytes;
        const auto start = static_cast<std::size_t>(at);
        // Writing past the end fills the gap with zero bytes. Example: 3 bytes at offset 10 of a
        // 4-byte file leave 13 bytes, with bytes 4 to 9 zero.
        if (bytes.size() < start + size)
            bytes.resize(start + size, '\0');
        std::memcpy(bytes.data() + start, data, size);
        Touch(*d.node);
        return static_cast<ssize_t>(size);
    }

    ssize_t ReadAt(const Descriptor& d, void* data, size_t size, off_t at) const
    {
        if (!Readable(d))
            return Fail(EBADF);
        if (d.node->IsFolder())
            return Fail(EISDIR);
        const std::string& bytes = d.node->bytes;
        const auto start = static_cast<std::size_t>(at);
        // Reading at or past the end returns 0, the end-of-file answer.
        if (start >= bytes.size())
            return 0;
        const std::size_t n = std::min(size, bytes.size() - start);
        std::memcpy(data, bytes.data() + start, n);
        return static_cast<ssize_t>(n);
    }

    // Enters `node` under `path`; EEXIST when something stands there and `replace` is false.
    int Enter(const char* path, const NodePtr& node, bool replace)
    {
        std::string_view name;
        Node* folder = Parent(path, name);
        if (!folder)
            return -1;
        const auto it = folder->names.find(name);
        if (it != folder->names.end()) {
            // Entering a node where it already stands succeeds without counting another link.
            if (it->second == node)
                return 0;
            if (!replace)
                return Fail(EEXIST);
            // Replacing follows rename's errors: a folder at the name gives ENOTEMPTY when the new
            // node is a folder and EISDIR when it is a file; a folder over a file gives ENOTDIR.
            if (it->second->IsFolder())
                return Fail(node->IsFolder() ? ENOTEMPTY : EISDIR);
            if (node->IsFolder())
                return Fail(ENOTDIR);
            // The replaced node loses a link, but a descriptor still holding it keeps its bytes
            // reachable.
            --it->second->links;
            it->second = node;
        } else {
            folder->names.emplace(name, node);
        }
        // The link is counted only after every refusal above, so a failed entry changes nothing.
        // The holding folder's time advances.
        ++node->links;
        Touch(*folder);
        return 0;
    }

    int Remove(const char* path, bool folderToo)
    {
        std::string_view name;
        Node* folder = Parent(path, name);
        if (!folder)
            return -1;
        const auto it = folder->names.find(name);
        if (it == folder->names.end())
            return Fail(ENOENT);
        // Only Rename and RenameNoReplace pass folderToo; Unlink passes false and gets EISDIR for
        // a folder.
        if (it->second->IsFolder() && !folderToo)
            return Fail(EISDIR);
        --it->second->links;
        folder->names.erase(it);
        Touch(*folder);
        return 0;
    }

    void Unlock(int fd, Node& node)
    {
        if (node.exclusiveHolder == fd)
            node.exclusiveHolder = -1;
        // Drops every shared hold by fd, so unlocking twice does no harm.
        node.sharedHolders.erase(std::remove(node.sharedHolders.begin(), node.sharedHolders.end(), fd),
                                 node.sharedHolders.end());
    }

    // Every node reports device 1 and its one logical time for all three timestamps. Blocks are
    // counted in 512-byte units rounded up, so a 513-byte file shows 2.
    static void Fill(const Node& node, struct stat* st)
    {
        *st = {};
        st->st_dev = 1;
        st->st_ino = node.inode;
        st->st_mode = node.mode;
        st->st_nlink = node.links;
        st->st_uid = node.owner;
        st->st_gid = node.group;
        st->st_size = static_cast<off_t>(node.bytes.size());
        st->st_blksize = 4096;
        st->st_blocks = static_cast<blkcnt_t>((node.bytes.size() + 511) / 512);
        st->st_mtim = node.modified;
        st->st_ctim = node.modified;
        st->st_atim = node.modified;
    }

    // An attribute list or value copied out as the xattr calls do: the size needed when
    // `size` is 0, ERANGE when it does not fit.
    static ssize_t CopyOut(const std::string& text, void* out, size_t size)
    {
        // Example: for a 5-byte list, size 0 returns 5, size 4 gives ERANGE, and size 8 copies the
        // 5 bytes and returns 5.
        if (size == 0)
            return static_cast<ssize_t>(text.size());
        if (text.size() > size)
            return Fail(ERANGE);
        std::memcpy(out, text.data(), text.size());
        return static_cast<ssize_t>(text.size());
    }
};

MemorySystemCalls::MemorySystemCalls() : MemorySystemCalls(Options{}) { }

// The root is made first, taking inode 2 and the first clock tick. No folder enters it, so its
// link count is set to 1 by hand.
MemorySystemCalls::MemorySystemCalls(Options options) : state_(std::make_unique<State>())
{
    state_->options = options;
    state_->root = state_->NewNode(S_IFDIR | 0755);
    state_->root->links = 1;
}

MemorySystemCalls::~MemorySystemCalls() = default;

// Works like mkdir -p: missing parts are created and existing folders passed through. A file
// anywhere on the way returns false. New folders bypass Enter, so their parents' times do not
// advance.
bool MemorySystemCalls::MakeFolders(const std::string& path) const
{
    SplitPath(path, state_->parts);
    NodePtr folder = state_->root;
    for (const std::string_view part : state_->parts) {
        auto entry = folder->names.find(part);
        if (entry == folder->names.end()) {
            entry = folder->names.emplace(part, state_->NewNode(S_IFDIR | 0755)).first;
            entry->second->links = 1;
        }
        if (!entry->second->IsFolder())
            return false;
        folder = entry->second;
    }
    return true;
}

bool MemorySystemCalls::WriteFile(const std::string& path, std::string_view bytes) const
{
    // An existing regular file is overwritten in place, keeping its inode and links. A missing one
    // is created, which needs its folder to exist. A folder at the path returns false.
    NodePtr node = state_->Find(path.c_str());
    if (!node) {
        node = state_->NewNode(S_IFREG | 0644);
        if (state_->Enter(path.c_str(), node, false) != 0)
            return false;
    }
    if (!S_ISREG(node->mode))
        return false;
    node->bytes.assign(bytes);
    state_->Touch(*node);
    return true;
}

std::optional<std::string> MemorySystemCalls::ReadFile(const std::string& path) const
{
    const std::optional<std::string_view> bytes = FileBytes(path);
    if (!bytes)
        return std::nullopt;
    return std::string(*bytes);
}

// The view points into the node's own string, so it is invalidated when that file is written or
// truncated, or when Clear frees the node.
std::optional<std::string_view> MemorySystemCalls::FileBytes(const std::string& path) const
{
    const NodePtr node = state_->Find(path.c_str());
    if (!node || !S_ISREG(node->mode))
        return std::nullopt;
    return node->bytes;
}

std::vector<std::string> MemorySystemCalls::Entries(const std::string& folder) const
{
    std::vector<std::string> names;
    const NodePtr node = state_->Find(folder.c_str());
    if (node && node->IsFolder()) {
        // The result is empty both for an empty folder and for a path that is no folder.
        for (const auto& entry : node->names)
            names.push_back(entry.first);
    }
    return names;
}

// The count of descriptors not yet closed; Clear resets it to 0.
int MemorySystemCalls::OpenDescriptors() const { return static_cast<int>(state_->open.size()); }

// Nodes held by nothing else are freed here. The inode counter and the clock keep running, and the
// options and the root node stay.
void MemorySystemCalls::Clear() const
{
    state_->open.clear();
    state_->nextDescriptor = 3;
    state_->root->names.clear();
}

int MemorySystemCalls::Open(const char* path, int flags, mode_t mode) const
{
    State& s = *state_;
    // O_TMPFILE includes O_DIRECTORY's bit, so all of its bits must match; testing any one bit
    // would catch plain O_DIRECTORY opens too.
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        if (!s.options.unnamedFiles)
            return Fail(EOPNOTSUPP);
        const NodePtr folder = s.Find(path);
        if (!folder)
            return -1;
        if (!folder->IsFolder())
            return Fail(ENOTDIR);
        if ((flags & O_ACCMODE) == O_RDONLY)
            return Fail(EINVAL);
        // An unnamed file: a node in no folder, reached only through this descriptor until Linkat
        // names it. Its mode is masked by a fixed 022.
        return s.Add(s.NewNode(S_IFREG | (mode & 07777 & ~mode_t{022})), flags);
    }
    NodePtr node = s.Find(path);
    // O_CREAT with O_EXCL on an existing name is EEXIST, before any other check.
    if (node && (flags & O_CREAT) && (flags & O_EXCL))
        return Fail(EEXIST);
    if (!node) {
        // Only ENOENT with O_CREAT goes on to create. ENOTDIR on the way fails here, and a missing
        // folder on the way fails again inside Enter.
        if (errno != ENOENT || !(flags & O_CREAT))
            return -1;
        node = s.NewNode(S_IFREG | (mode & 07777 & ~mode_t{022}));
        if (s.Enter(path, node, false) != 0)
            return -1;
    }
    if ((flags & O_DIRECTORY) && !node->IsFolder())
        return Fail(ENOTDIR);
    if (node->IsFolder() && (flags & O_ACCMODE) != O_RDONLY)
        return Fail(EISDIR);
    // Truncation needs write access and a regular file; O_TRUNC with O_RDONLY leaves the bytes as
    // they are.
    if ((flags & O_TRUNC) && S_ISREG(node->mode) && (flags & O_ACCMODE) != O_RDONLY) {
        node->bytes.clear();
        s.Touch(*node);
    }
    return s.Add(node, flags);
}

ssize_t MemorySystemCalls::Read(int fd, void* data, size_t size) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    const ssize_t n = state_->ReadAt(*d, data, size, d->offset);
    // Only a positive count moves the offset; 0 at the end and -1 on error leave it.
    if (n > 0)
        d->offset += n;
    return n;
}

ssize_t MemorySystemCalls::Write(int fd, const void* data, size_t size) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    const ssize_t n = state_->WriteAt(*d, data, size, d->offset);
    if (n > 0)
        d->offset += n;
    return n;
}

ssize_t MemorySystemCalls::Pread(int fd, void* data, size_t size, off_t offset) const
{
    const Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    if (offset < 0)
        return Fail(EINVAL);
    return state_->ReadAt(*d, data, size, offset);
}

ssize_t MemorySystemCalls::CopyFileRange(int in, off_t* inOffset, int out, size_t size) const
{
    // With kernelCopy off, this fails with ENOSYS, as where the system call is absent.
    if (!state_->options.kernelCopy)
        return Fail(ENOSYS);
    Descriptor* from = state_->Get(in);
    Descriptor* to = state_->Get(out);
    if (!from || !to)
        return -1;
    // Copying within one file is refused with EINVAL.
    if (from->node == to->node)
        return Fail(EINVAL);
    // With an offset pointer, *inOffset advances and the source descriptor's offset stays put.
    // Without one, the descriptor's own offset advances. The target always writes at, and
    // advances, its own offset.
    off_t& at = inOffset ? *inOffset : from->offset;
    if (!State::Readable(*from))
        return Fail(EBADF);
    if (from->node->IsFolder())
        return Fail(EISDIR);
    // Straight from one file's bytes into the other's (two nodes, two strings): no buffer to
    // fill, whatever size is asked for.
    const std::string& bytes = from->node->bytes;
    const auto start = static_cast<std::size_t>(at);
    if (start >= bytes.size())
        return 0;
    const std::size_t n = std::min(size, bytes.size() - start);
    const ssize_t written = state_->WriteAt(*to, bytes.data() + start, n, to->offset);
    if (written < 0)
        return written;
    at += written;
    to->offset += written;
    return written;
}

// There is nothing to start here; only the descriptor is checked.
int MemorySystemCalls::StartWriteBack(int fd, off_t, off_t) const { return state_->Get(fd) ? 0 : -1; }

int MemorySystemCalls::Ftruncate(int fd, off_t size) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    if (size < 0 || d->node->IsFolder() || !State::Writable(*d))
        return Fail(EINVAL);
    // Growing pads the file with zero bytes; shrinking drops the tail.
    d->node->bytes.resize(static_cast<std::size_t>(size), '\0');
    state_->Touch(*d->node);
    return 0;
}

// Memory is as durable as it gets: nothing to wait for.
int MemorySystemCalls::Fsync(int fd) const { return state_->Get(fd) ? 0 : -1; }

int MemorySystemCalls::Fstat(int fd, struct stat* st) const
{
    const Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    State::Fill(*d->node, st);
    return 0;
}

int MemorySystemCalls::Lstat(const char* path, struct stat* st) const
{
    const NodePtr node = state_->Find(path);
    if (!node)
        return -1;
    State::Fill(*node, st);
    return 0;
}

// No symbolic links exist here, so Stat and Lstat agree.
int MemorySystemCalls::Stat(const char* path, struct stat* st) const { return Lstat(path, st); }

uid_t MemorySystemCalls::EffectiveUser() const { return state_->options.user; }

// Permission bits are not enforced: whatever is there may be read, written and entered.
int MemorySystemCalls::Access(const char* path, int) const { return state_->Find(path) ? 0 : -1; }

int MemorySystemCalls::Fchmod(int fd, mode_t mode) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // Keeps the file-type bits and replaces only the permission bits.
    d->node->mode = (d->node->mode & S_IFMT) | (mode & 07777);
    return 0;
}

int MemorySystemCalls::Fchown(int fd, uid_t owner, gid_t group) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // -1 for the owner or group leaves that one unchanged.
    if (owner != static_cast<uid_t>(-1))
        d->node->owner = owner;
    if (group != static_cast<gid_t>(-1))
        d->node->group = group;
    return 0;
}

int MemorySystemCalls::Futimens(int fd, const struct timespec times[2]) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // Only times[1], the modification time, is kept. A null array or UTIME_NOW takes the next
    // tick, and UTIME_OMIT leaves the time as it is.
    if (times == nullptr || times[1].tv_nsec == UTIME_NOW)
        state_->Touch(*d->node);
    else if (times[1].tv_nsec != UTIME_OMIT)
        d->node->modified = times[1];
    return 0;
}

int MemorySystemCalls::ClearNonBlocking(int fd) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    d->flags &= ~O_NONBLOCK;
    return 0;
}

int MemorySystemCalls::Flock(int fd, int operation) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    Node& node = *d->node;
    // LOCK_NB is stripped to find the operation; it only chooses the errno when the lock is held
    // elsewhere.
    const int kind = operation & ~LOCK_NB;
    if (kind == LOCK_UN) {
        state_->Unlock(fd, node);
        return 0;
    }
    if (kind != LOCK_EX && kind != LOCK_SH)
        return Fail(EINVAL);
    const bool otherExclusive = node.exclusiveHolder >= 0 && node.exclusiveHolder != fd;
    const bool otherShared =
        std::any_of(node.sharedHolders.begin(), node.sharedHolders.end(), [fd](int holder) { return holder != fd; });
    // A conflicting lock fails at once instead of waiting: EWOULDBLOCK with LOCK_NB, EDEADLK
    // without.
    if (otherExclusive || (kind == LOCK_EX && otherShared))
        return Fail((operation & LOCK_NB) ? EWOULDBLOCK : EDEADLK);
    // Switching between shared and exclusive drops fd's old hold first, so a descriptor holds only
    // one kind at a time.
    state_->Unlock(fd, node);
    if (kind == LOCK_EX)
        node.exclusiveHolder = fd;
    else
        node.sharedHolders.push_back(fd);
    return 0;
}

// A mark is an attribute with an empty value, so GetMark returns 0 for a mark that is set and
// ENODATA for one that is not.
int MemorySystemCalls::SetMark(int fd, const char* name) const { return SetAttribute(fd, name, "", 0); }

ssize_t MemorySystemCalls::GetMark(int fd, const char* name) const
{
    const Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    const auto it = d->node->attributes.find(name);
    if (it == d->node->attributes.end())
        return Fail(ENODATA);
    return static_cast<ssize_t>(it->second.size());
}

int MemorySystemCalls::RemoveMark(int fd, const char* name) const
{
    const Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // erase returns how many entries went: 1 when present, 0 giving ENODATA.
    return d->node->attributes.erase(name) == 1 ? 0 : Fail(ENODATA);
}

ssize_t MemorySystemCalls::ListAttributes(const char* path, char* names, size_t size) const
{
    const NodePtr node = state_->Find(path);
    if (!node)
        return -1;
    std::string list;
    for (const auto& attribute : node->attributes)
        list += attribute.first + '\0';
    return State::CopyOut(list, names, size);
}

ssize_t MemorySystemCalls::GetAttribute(const char* path, const char* name, void* value, size_t size) const
{
    const NodePtr node = state_->Find(path);
    if (!node)
        return -1;
    const auto it = node->attributes.find(name);
    if (it == node->attributes.end())
        return Fail(ENODATA);
    return State::CopyOut(it->second, value, size);
}

int MemorySystemCalls::SetAttribute(int fd, const char* name, const void* value, size_t size) const
{
    const Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // Setting creates or overwrites the value; there is no create-only or replace-only mode.
    d->node->attributes[name].assign(static_cast<const char*>(value), size);
    return 0;
}

int MemorySystemCalls::Linkat(int fd, const char* newPath) const
{
    const Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // Names a node reached by its descriptor, as an unnamed file needs. An existing name gives
    // EEXIST.
    if (d->node->IsFolder())
        return Fail(EPERM);
    return state_->Enter(newPath, d->node, false);
}

int MemorySystemCalls::Rename(const char* from, const char* to) const
{
    const NodePtr node = state_->Find(from);
    if (!node)
        return -1;
    if (state_->Find(to) == node)
        return 0;  // two names of one file: nothing happens
    // The new name is entered before the old one goes, so the node always has a name and its links
    // go 1, 2, 1. A node replaced at `to` loses one link.
    if (state_->Enter(to, node, true) != 0)
        return -1;
    return state_->Remove(from, true);
}

int MemorySystemCalls::RenameNoReplace(const char* from, const char* to) const
{
    const NodePtr node = state_->Find(from);
    if (!node)
        return -1;
    // Any node at `to` refuses, even the same file under another name.
    if (state_->Find(to))
        return Fail(EEXIST);
    if (state_->Enter(to, node, false) != 0)
        return -1;
    return state_->Remove(from, true);
}

int MemorySystemCalls::Link(const char* from, const char* to) const
{
    const NodePtr node = state_->Find(from);
    if (!node)
        return -1;
    if (node->IsFolder())
        return Fail(EPERM);
    return state_->Enter(to, node, false);
}

int MemorySystemCalls::Unlink(const char* path) const { return state_->Remove(path, false); }

int MemorySystemCalls::Mkdir(const char* path, mode_t mode) const
{
    if (state_->Find(path))
        return Fail(EEXIST);
    // Only ENOENT goes on. A file on the way (ENOTDIR) fails here, and a missing parent fails in
    // Enter, which also gives the new folder its first link.
    if (errno != ENOENT)
        return -1;
    return state_->Enter(path, state_->NewNode(S_IFDIR | (mode & 07777 & ~mode_t{022})), false);
}

int MemorySystemCalls::ListNames(const char* path, std::vector<std::string>& names) const
{
    const NodePtr folder = state_->Find(path);
    if (!folder)
        return -1;
    if (!folder->IsFolder())
        return Fail(ENOTDIR);
    // The list is cleared only on success. Names come back sorted, in the map's order.
    names.clear();
    for (const auto& entry : folder->names)
        names.push_back(entry.first);
    return 0;
}

int MemorySystemCalls::Dup(int fd) const
{
    const Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // The copy shares the node and flags but gets its own offset, starting at 0, and no lock
    // carries over.
    return state_->Add(d->node, d->flags);
}

int MemorySystemCalls::Close(int fd) const
{
    Descriptor* d = state_->Get(fd);
    if (!d)
        return -1;
    // Closing releases this descriptor's locks. The node lives on while a name or another
    // descriptor holds it.
    state_->Unlock(fd, *d->node);
    state_->open.erase(fd);
    return 0;
}

}  // namespace tovrin::fuzz
