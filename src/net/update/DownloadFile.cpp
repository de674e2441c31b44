/*
 * Writes a body piece by piece to a draft, hashes it on the way, and puts the draft in place at
 * the end. The first failure is kept in `m_failure` and is final: `take` then refuses further
 * pieces and `commit` returns it. A `FileError` is turned into a `Written` and a reason and goes
 * no further.
 */
#include "net/update/DownloadFile.hpp"

#include <algorithm>
#include <cctype>

namespace ruvid::net {

namespace {

// Hex digits match in either case. `tolower` needs an unsigned value, as most negative ones are
// undefined for it.
bool matches(std::string_view actual, std::string_view digest) {
    const auto lower = [](unsigned char digit) { return std::tolower(digit); };
    return std::ranges::equal(actual, digest, {}, lower, lower);
}

} // namespace

DownloadFile::DownloadFile(const DownloadFolder& folder, const std::string& path, std::string digest,
                           Callback<std::uintmax_t()> freeSpace)
    : m_digest(std::move(digest)), m_freeSpace(std::move(freeSpace)) {
    try {
        // If this throws, `m_draft` stays empty, and the check of `m_failure` keeps `take` and
        // `commit` from using it. For an unsafe path it throws `invalid_argument`, which is not
        // caught here.
        m_draft.emplace(folder.draft(path));
    } catch (const platform::FileError& error) {
        fail(error);
    }
}

bool DownloadFile::take(ByteView bytes) {
    if (m_failure != Written::Whole)
        return false;
    // Asked at every piece, since the other files of the queue fill the same disk.
    if (bytes.size() > m_freeSpace()) {
        m_failure = Written::NoSpace;
        m_reason = "no room left on the disk";
        return false;
    }
    try {
        m_draft->write(bytes);
        if (!m_digest.empty())
            m_hash.add(bytes);
        return true;
    } catch (const platform::FileError& error) {
        fail(error);
        return false;
    }
}

Written DownloadFile::commit() {
    if (m_failure != Written::Whole)
        return m_failure;
    // A mismatch leaves the draft uncommitted, so the old copy stays.
    if (!m_digest.empty() && !matches(m_hash.hex(), m_digest)) {
        m_failure = Written::Failed;
        m_reason = "the content does not match its digest";
        return m_failure;
    }
    try {
        m_draft->commit();
    } catch (const platform::FileError& error) {
        fail(error);
    }
    return m_failure;
}

void DownloadFile::fail(const platform::FileError& error) {
    m_failure = error.isOutOfSpace() ? Written::NoSpace : Written::Failed;
    m_reason = error.reason();
}

} // namespace ruvid::net
