#pragma once

#include "net/update/DownloadFolder.hpp"
#include "platform/core/Callback.hpp"
#include "platform/data/Crypto.hpp"
#include "platform/files/FileDraft.hpp"
#include "platform/files/Files.hpp"

namespace ruvid::net {

/// One downloaded file on its way to the disk. Its bytes are written beside the copy that they replace and
/// hashed as they arrive, so that a file of any size costs no more memory than a small one, and it takes
/// that copy's place only once it is whole and matches its digest.
class DownloadFile : public Owner {
public:
    /// `digest` is what the whole file must match; an empty one matches anything.
    DownloadFile(const DownloadFolder& folder, const std::string& path, std::string digest,
                 Callback<std::uintmax_t()> freeSpace);

    /// Takes the next piece of the body; false once the file cannot go on.
    bool take(ByteView bytes);

    /// Puts the file in place, if it matches its digest.
    [[nodiscard]] Written commit();

    /// `Whole` while nothing has gone wrong.
    [[nodiscard]] Written failure() const { return m_failure; }
    [[nodiscard]] const std::string& reason() const { return m_reason; }

private:
    void fail(const platform::FileError& error);

    std::optional<platform::FileDraft> m_draft;
    std::string m_digest;
    platform::Md5 m_hash;
    Callback<std::uintmax_t()> m_freeSpace;
    Written m_failure = Written::Whole;
    std::string m_reason;
};

} // namespace ruvid::net
