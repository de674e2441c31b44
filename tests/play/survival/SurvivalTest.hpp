#pragma once

#include "play/survival/Dice.hpp"
#include "play/windows/WindowsTest.hpp"

namespace ruvid::test {

/// The base of the tests that maltreat the whole game at random. RUVID_SEED chooses their run, and
/// RUVID_LENGTH says how long it is.
class SurvivalTest : public WindowsTest {
protected:
    SurvivalTest();
    ~SurvivalTest() override;

    /// The directory, and not the ore.
    using DeviceTest::storage;

    /// How many kills, faults or inputs are wanted; `brief` unless the environment says otherwise.
    [[nodiscard]] static int length(int brief);

    /// Counts something that has happened, for the summary that the test prints at its end.
    void tally(const std::string& event) { ++m_tally[event]; }
    [[nodiscard]] bool hasTallied(const std::string& event) const { return m_tally.contains(event); }

    /// Ends the game as a crash does, and leaves no save behind.
    void wipeStorage();

    /// Copies the storage directory as it is this instant, which is what a crash would leave of it.
    std::filesystem::path copyOfStorage(std::string_view name) const;

    /// Ends the game as a crash does, and puts such a copy in the place of its storage directory.
    void restoreStorage(const std::filesystem::path& copy);

    /// Answers alerts, follows the tutorial and closes windows and the map, all by touch, until the mine lies
    /// bare. Fails the test unless that works, and a window can then be opened and closed again.
    static void expectWayBackToTheMine();

    Dice dice;

private:
    [[nodiscard]] static bool isMineBare();
    static void tapWayOut();

    std::map<std::string, int> m_tally;
};

} // namespace ruvid::test
