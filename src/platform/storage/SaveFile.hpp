#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/storage/Database.hpp"

#include <optional>

namespace ruvid::platform {

/// The one file that holds the player's progress, opened at first use.
///
/// Whoever keeps something in it holds the changes in memory and asks for a commit. A commit is one
/// transaction in which all of them write, so the file never shows one's change without the other's. When it
/// fails, all keep what they hold for the next one. A file that could not be read is never written to.
class SaveFile : public Singleton<SaveFile> {
public:
    static constexpr std::string_view fileName = "mineNewDBB42";

    [[nodiscard]] static std::filesystem::path path();

    /// Lets `reader` look at the file, where tables may still be missing. If the file cannot be opened, or
    /// the reader throws, the file is given up as unreadable.
    void read(const std::function<void(Database&)>& reader);

    /// Bars every further read and write, and throws `StartError`. Once the file is closed, its folder is as
    /// it was found.
    [[noreturn]] void giveUp(std::string_view reason);

    /// Holds every commit until `judgedReadable`, for a reader that can judge the file only later: should it
    /// give the file up then, nothing has been written to it.
    void awaitJudgement() { m_awaitingJudgement = true; }

    /// Ends `awaitJudgement`. A commit that was asked for meanwhile is made when this turn of the loop ends.
    void judgedReadable();

    /// Commits when this turn of the loop ends, however often it is asked until then.
    void requestCommit();

    /// Commits now, and tells whether everything is on the disk. Does nothing inside another commit. While
    /// the file awaits its judgement, the commit waits for it.
    bool commit();

    /// Opens a commit: the moment to take the live state. Stores written now are part of this commit.
    Signal<> collecting;

    /// Inside the transaction: create missing tables and write what is pending. An exception undoes it all.
    Signal<Database&> writing;

    /// What was pending is safe, and may be forgotten.
    Signal<> committed;

    /// With the reason. When nobody listens, it is reported as a problem.
    Signal<std::string_view> commitFailed;

private:
    void open();
    void commitIfRequested();
    void collectAndWrite();
    void reportFailure(std::string_view reason) const;

    std::optional<Database> m_database;
    std::optional<std::string> m_whyUnreadable;
    bool m_requested = false;
    bool m_committing = false;
    bool m_awaitingJudgement = false;
};

} // namespace ruvid::platform
