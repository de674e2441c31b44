#pragma once

#include "platform/files/FileDescriptor.hpp"

#include <thread>

namespace standin {

/// A login gateway on a free local port: it answers the handshake, and keeps the line open until the next
/// client calls.
class Gateway {
public:
    Gateway();
    ~Gateway();

    [[nodiscard]] int port() const { return m_port; }

private:
    void serve() const;

    ruvid::platform::FileDescriptor m_listener;
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace standin
