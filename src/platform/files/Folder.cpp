/*
 * Reaches files under a root by walking from one open folder descriptor to the next, a single name
 * at a time. `placeOf` does the walk for `draft` and `remove`, and `write` goes through `draft`.
 * Writing makes the folders it lacks, whereas removing takes a missing folder to mean that there
 * is nothing to delete.
 */
#include "platform/files/Folder.hpp"

#include "platform/files/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ruvid::platform {

namespace fs = std::filesystem;

namespace {

// `O_NOFOLLOW` guards only the last name of a path, which is why the walk opens single names.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Gives at least one name, and keeps empty ones for `placeOf` to refuse: `a/b` gives `a` and `b`,
// but `a//b` gives `a`, an empty name and `b`.
std::vector<std::string> namesOf(std::string_view relative) {
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        names.emplace_back(relative.substr(start, end - start));
        if (end == relative.size())
            return names;
        start = end + 1;
    }
}

} // namespace

void Folder::write(std::string_view relative, ByteView content) const {
    FileDraft draft = this->draft(relative);
    draft.write(content);
    draft.commit();
}

FileDraft Folder::draft(std::string_view relative) const {
    // With `make` set, `placeOf` returns a place or throws, so the optional is not empty here.
    std::optional<Place> place = placeOf(relative, true);
    return {std::move(place->folder), std::move(place->name), m_root / relative};
}

void Folder::remove(std::string_view relative) const {
    const std::optional<Place> place = placeOf(relative, false);
    if (place && unlinkat(place->folder.get(), place->name.c_str(), 0) != 0 && errno != ENOENT)
        throw FileError(m_root / relative, errno);
}

std::optional<Folder::Place> Folder::placeOf(std::string_view relative, bool make) const {
    const std::vector<std::string> names = namesOf(relative);
    const auto isName = [](std::string_view name) { return !name.empty() && name != "." && name != ".."; };
    // A zero character would cut the name short in `c_str()`, and another file than the one named
    // would be reached.
    if (!std::ranges::all_of(names, isName) || relative.find('\0') != std::string_view::npos)
        throw FileError(m_root / relative, "not a name inside its folder");

    FileDescriptor folder = openRoot(make);
    if (!folder)
        return std::nullopt;
    for (const std::string& part : std::span(names).first(names.size() - 1)) {
        FileDescriptor next(openat(folder.get(), part.c_str(), folderFlags));
        if (!next && errno == ENOENT && make) {
            // `EEXIST` means that somebody else made the name in the meantime; the second `openat`
            // still refuses it unless it is a real folder.
            if (mkdirat(folder.get(), part.c_str(), 0777) != 0 && errno != EEXIST)
                throw FileError(m_root / relative, errno);
            next = FileDescriptor(openat(folder.get(), part.c_str(), folderFlags));
        }
        if (!next && errno == ENOENT && !make)
            return std::nullopt;
        // A link, which is not followed, reads as a loop; to the caller it is no folder.
        if (!next)
            throw FileError(m_root / relative, errno == ELOOP ? ENOTDIR : errno);
        folder = std::move(next);
    }
    return Place{std::move(folder), names.back()};
}

FileDescriptor Folder::openRoot(bool make) const {
    // The root itself may be a link, since `O_NOFOLLOW` is left out here.
    FileDescriptor root(open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root && errno == ENOENT && make) {
        if (std::error_code error; !fs::create_directories(m_root, error) && error)
            throw FileError(m_root, error.message());
        root = FileDescriptor(open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!root && !(errno == ENOENT && !make))
        throw FileError(m_root, errno);
    return root;
}

} // namespace ruvid::platform
