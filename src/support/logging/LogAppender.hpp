#pragma once

#include "support/layout/Layout.hpp"

#include <memory>

namespace ruvid::support {

/// Where the events of a logger end up.
class LogAppender {
public:
    virtual ~LogAppender() = default;
    virtual void doAppend(const LogEvent& event) = 0;
};

/// An appender that writes lines, in the simple layout unless it is given another.
class BasedLogAppender : public LogAppender {
public:
    explicit BasedLogAppender(std::shared_ptr<const Layout> layout = SimpleLayout::getInstance())
        : m_layout(std::move(layout)) {}

protected:
    [[nodiscard]] std::string format(const LogEvent& event) const { return m_layout->toSerializable(event); }

private:
    std::shared_ptr<const Layout> m_layout;
};

/// Writes to the debug output.
class TraceAppender final : public BasedLogAppender {
public:
    using BasedLogAppender::BasedLogAppender;
    void doAppend(const LogEvent& event) override;
};

/// Writes to the application's `Log`.
class ZandelLogAppender final : public BasedLogAppender {
public:
    ZandelLogAppender();
    void doAppend(const LogEvent& event) override;
};

} // namespace ruvid::support
