#pragma once

#include <string>
#include <vector>

namespace ruvid::support {

struct StackTraceElement {
    std::string className;
    std::string methodName;
    std::string fileName;
    int lineNumber = 0;

    [[nodiscard]] std::string toString() const;
};

/// The calls of a stack text, innermost first. A call is a line such as
/// "at game.world::Mine/open()[Mine.cpp:12]"; lines of any other shape are passed over.
class StackTrace {
public:
    static StackTrace parse(std::string_view text);

    [[nodiscard]] const std::vector<StackTraceElement>& elements() const { return m_elements; }
    [[nodiscard]] std::string toString() const;

private:
    std::vector<StackTraceElement> m_elements;
};

} // namespace ruvid::support
