#pragma once

#include <functional>

namespace ruvid::test {

/// Comes between SQLite and the disk for as long as it lives, and decides the fate of every write, flush and
/// truncation. Only files that are opened meanwhile are affected.
class FaultyDisk {
public:
    enum class Fate {
        Done,
        Refused,
        Torn, ///< Half of the bytes arrive, and then the disk is full.
    };

    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// From now on `decide` is asked before each operation, with its number from 1 up.
    void script(std::function<Fate(int)> decide);

    /// Operation number `first` meets that fate, and with `forGood` every later one is refused.
    void failAt(int first, Fate fate, bool forGood);
    void heal();

    /// Both since the last script.
    [[nodiscard]] int operations() const { return m_operations; }
    [[nodiscard]] bool hasFailed() const { return m_hasFailed; }

    /// Counts one more operation.
    Fate nextFate();

private:
    std::function<Fate(int)> m_decide;
    int m_operations = 0;
    bool m_hasFailed = false;
};

} // namespace ruvid::test
