#include "support/util/StackTrace.hpp"

#include "framework/text/StringUtil.hpp"

#include <regex>

namespace ruvid::support {

namespace {

StackTraceElement elementOf(const std::string& package, const std::string& call, std::string place) {
    const std::size_t slash = call.find('/');
    StackTraceElement element{
        .className = package + "::" + call.substr(0, slash),
        .methodName = slash == std::string::npos ? call : call.substr(slash + 1),
    };

    if (place.size() > 2)
        place = place.substr(1, place.size() - 2);
    if (const std::size_t colon = place.rfind(':'); colon != std::string::npos && colon > 0) {
        element.lineNumber = parseInt(place.substr(colon + 1));
        place.resize(colon);
    }
    element.fileName = std::move(place);
    return element;
}

} // namespace

std::string StackTraceElement::toString() const {
    return fmt::format("{{className={}, methodName={}, fileName={}, lineNumber={}}}", className, methodName,
                       fileName, lineNumber);
}

StackTrace StackTrace::parse(std::string_view text) {
    const std::regex call(R"(\s+at\s+([\w./]*)::([\w/]+)\(\)(.*))");
    StackTrace trace;
    for (std::cregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match)
        trace.m_elements.push_back(elementOf(match->str(1), match->str(2), match->str(3)));
    return trace;
}

std::string StackTrace::toString() const {
    std::vector<std::string> lines;
    for (const StackTraceElement& element : m_elements)
        lines.push_back(element.toString());
    return StringUtil::join(lines, "\n");
}

} // namespace ruvid::support
