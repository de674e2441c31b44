/*
 * Runs its reads and commits through `open`, which makes the connection at first use and checks
 * the file. A commit lets listeners collect, opens the file, writes in one transaction, then tells
 * the outcome by `committed` or `commitFailed`. A failed read or open stores its reason, and from
 * then on `open` throws it and `commit` gives false.
 */
#include "platform/storage/SaveFile.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/StartError.hpp"
#include "platform/files/Directories.hpp"

#include <fmt/format.h>

#include <utility>

namespace ruvid::platform {

std::filesystem::path SaveFile::path() {
    return Directories::instance().storage / fileName;
}

void SaveFile::read(const std::function<void(Database&)>& reader) {
    open();
    try {
        reader(*m_database);
    } catch (const StartError&) {
        throw;
    } catch (const std::exception& error) {
        giveUp(error.what());
    }
}

void SaveFile::open() {
    if (m_whyUnreadable)
        throw StartError(path(), *m_whyUnreadable);
    if (m_database)
        return;
    try {
        std::filesystem::create_directories(path().parent_path());
        m_database.emplace(path()).verify();
    } catch (const std::exception& error) {
        giveUp(error.what());
    }
}

void SaveFile::giveUp(std::string_view reason) {
    m_whyUnreadable = reason;
    // There is no connection when making it failed; one that failed `verify` or the reader is
    // still held here.
    if (m_database)
        m_database->leaveAsFound();
    throw StartError(path(), reason);
}

void SaveFile::judgedReadable() {
    if (std::exchange(m_awaitingJudgement, false) && m_requested)
        requestCommit();
}

void SaveFile::requestCommit() {
    m_requested = true;
    EventLoop::instance().atEndOfTurn({this, &SaveFile::commitIfRequested});
}

// A direct `commit` that ran earlier in the turn has cleared the request, so this call then does
// nothing.
void SaveFile::commitIfRequested() {
    if (m_requested)
        commit();
}

bool SaveFile::commit() {
    if (m_committing || m_whyUnreadable)
        return false;
    if (m_awaitingJudgement) {
        m_requested = true;
        return false;
    }
    try {
        collectAndWrite();
    } catch (const StartError&) {
        throw;
    } catch (const std::exception& error) {
        reportFailure(error.what());
        return false;
    }
    EventLoop::instance().emitGuarded(committed);
    return true;
}

void SaveFile::collectAndWrite() {
    m_committing = true;
    // Cleared on failure too: a failed commit is not tried again until someone asks. Requests made
    // by `collecting` listeners are absorbed, as this commit writes what they left pending.
    const ScopeExit finish([this] { m_committing = m_requested = false; });

    collecting.emit();
    open();
    m_database->transaction([this] { writing.emit(*m_database); });
}

void SaveFile::reportFailure(std::string_view reason) const {
    if (commitFailed.empty())
        Diagnostics::problem(fmt::format("Cannot save to {}: {}", path().string(), reason));
    EventLoop::instance().emitGuarded(commitFailed, reason);
}

} // namespace ruvid::platform
