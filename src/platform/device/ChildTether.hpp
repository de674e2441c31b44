#pragma once

namespace ruvid::platform {

/// While it exists, a process that the thread which made it forks, and whatever that process forks in turn,
/// is killed when that thread ends, however it ends. A library's helper, such as the process in which SDL
/// shows its message box, would otherwise outlive the game that a signal ended.
class ChildTether {
public:
    ChildTether();
    ChildTether(const ChildTether&) = delete;
    ChildTether& operator=(const ChildTether&) = delete;
    ~ChildTether();
};

} // namespace ruvid::platform
