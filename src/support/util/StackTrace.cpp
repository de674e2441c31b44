/*
 * Turns the text of a stack trace into a list of elements in a single forward pass. The parse loop
 * stops after each run of blanks and lets readCall try to match a call there; a match appends one
 * element and moves on to the end of that line, anything else resumes behind the blanks. The small
 * character tests decide where each part of a call ends.
 */
#include "support/util/StackTrace.hpp"

#include "framework/text/StringUtil.hpp"

#include <optional>

namespace ruvid::support {

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isPathPart(char c) {
    return isWord(c) || c == '.' || c == '/';
}

bool isCallPart(char c) {
    return isWord(c) || c == '/';
}

// Gives the first position at or after `from` whose character is not accepted, which is `from`
// itself when nothing matches and the text size when everything does.
std::size_t skip(std::string_view text, std::size_t from, bool (*accepts)(char)) {
    while (from < text.size() && accepts(text[from]))
        ++from;
    return from;
}

StackTraceElement elementOf(std::string_view package, std::string_view call, std::string_view place) {
    // "Mine/open" in package "game.world" gives class "game.world::Mine" and method "open".
    // Without a slash the whole call serves as both the class part and the method.
    const std::size_t slash = call.find('/');
    StackTraceElement element{
        .className = fmt::format("{}::{}", package, call.substr(0, slash)),
        .methodName = std::string(slash == std::string_view::npos ? call : call.substr(slash + 1)),
    };

    // Takes off the brackets: "[Mine.cpp:12]" becomes "Mine.cpp:12". A place of two characters or
    // fewer holds nothing between them and is kept as it is.
    if (place.size() > 2)
        place = place.substr(1, place.size() - 2);
    if (const std::size_t colon = place.rfind(':'); colon != std::string_view::npos && colon > 0) {
        element.lineNumber = parseInt(place.substr(colon + 1));
        place = place.substr(0, colon);
    }
    element.fileName = std::string(place);
    return element;
}

/// Reads "at package::Class/method()" and the rest of its line from `start`, after the blanks before it.
/// Gives where the line ends, or nothing when the text has another shape there. Each character is looked
/// at once, so a line of any length costs no more than its reading.
std::optional<std::size_t> readCall(std::string_view text, std::size_t start,
                                    std::vector<StackTraceElement>& calls) {
    if (text.substr(start, 2) != "at")
        return std::nullopt;
    const std::size_t package = skip(text, start + 2, isBlank);
    const std::size_t packageEnd = skip(text, package, isPathPart);
    // At least one blank must follow "at", and "::" must follow the package. The package itself
    // may be empty.
    if (package == start + 2 || text.substr(packageEnd, 2) != "::")
        return std::nullopt;
    const std::size_t call = packageEnd + 2;
    const std::size_t callEnd = skip(text, call, isCallPart);
    if (callEnd == call || text.substr(callEnd, 2) != "()")
        return std::nullopt;
    const std::size_t place = callEnd + 2;
    // A call on the last line has no line break, in which case the search gives npos and the
    // minimum brings it back to the text size.
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", place), text.size());
    calls.push_back(elementOf(text.substr(package, packageEnd - package), text.substr(call, callEnd - call),
                              text.substr(place, lineEnd - place)));
    return lineEnd;
}

} // namespace

std::string StackTraceElement::toString() const {
    return fmt::format("{{className={}, methodName={}, fileName={}, lineNumber={}}}", className, methodName,
                       fileName, lineNumber);
}

StackTrace StackTrace::parse(std::string_view text) {
    StackTrace trace;
    // Each round moves forward by at least one character, so the loop ends. A call is tried only
    // behind a blank; the line break where readCall stops is itself a blank, so a call at the very
    // start of the next line is still found.
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t blanksEnd = skip(text, position, isBlank);
        if (blanksEnd == position)
            ++position;
        else
            position = readCall(text, blanksEnd, trace.m_elements).value_or(blanksEnd);
    }
    return trace;
}

std::string StackTrace::toString() const {
    std::vector<std::string> lines;
    for (const StackTraceElement& element : m_elements)
        lines.push_back(element.toString());
    return StringUtil::join(lines, "\n");
}

} // namespace ruvid::support
