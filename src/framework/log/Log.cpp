/*
 * Turns log calls into text lines and hands them to the kept list, the console, the debug output
 * and the `written` signal. The header's write() skips the work when a line would be neither kept
 * nor heard; writeLine() then formats it once for all receivers. Problems from Diagnostics and,
 * after initialize(), uncaught errors from the event loop take the same path.
 */
#include "framework/log/Log.hpp"

#include "engine/Display.hpp"
#include "framework/log/LogConsole.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/EventLoop.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace ruvid::framework {

using platform::Diagnostics;

namespace {

std::string timeOfDay() {
    const auto now = platform::Clock::instance().local();
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{}:{}:{}:{}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

/// Text from outside reaches the log as well, in replies and in errors that quote them. A line break in it
/// would write a false line into the console and into the error reports, and a large reply one huge line.
constexpr std::size_t longestMessage = 2000;

std::string loggable(std::string_view message) {
    // Steps back from the limit so that no UTF-8 character is split. If one fills bytes 1999 to
    // 2001, byte 2000 is a continuation byte and the cut moves to 1999; a message of 2500 bytes
    // then ends in "... (501 bytes more)".
    std::size_t kept = std::min(message.size(), longestMessage);
    while (kept > 0 && kept < message.size() && (static_cast<unsigned char>(message[kept]) & 0xC0) == 0x80)
        --kept;

    std::string text;
    text.reserve(kept);
    for (const char character : message.substr(0, kept)) {
        // Where char is signed, bytes of UTF-8 text are negative, and without the cast they would
        // pass for control characters below 0x20.
        const auto code = static_cast<unsigned char>(character);
        if (character == '\n')
            text += "\\n";
        else if (character == '\r')
            text += "\\r";
        else if (character == '\t')
            text += "\\t";
        else if (code < 0x20 || code == 0x7F)
            text += fmt::format("\\x{:02x}", code);
        else
            text += character;
    }
    if (kept < message.size())
        text += fmt::format("... ({} bytes more)", message.size() - kept);
    return text;
}

} // namespace

std::string Log::Target::className() const {
    if (!m_type)
        return {};
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(m_type->name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled ? demangled.get() : m_type->name();
    // Template arguments go first, as they may hold colons themselves: a::Box<b::Item> becomes
    // a::Box, then Box. Without a colon rfind gives npos, and npos + 1 is 0, which keeps the whole
    // name.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

void Log::onCreate() {
    Diagnostics::instance().problemReported.connect({this, &Log::logProblem});
}

void Log::initialize(bool traceLog, Callback<void(const std::string&)> errorfunc) {
    Log& self = instance();
    // Once the console exists this changes nothing, so it has to run before the console is first
    // shown.
    if (self.m_console)
        return;
    self.m_initialized = true;
    self.m_traces = traceLog;
    self.m_onError = std::move(errorfunc);
    self.m_lines.clear();
    platform::EventLoop::instance().uncaughtError.connect({&self, &Log::logUncaught});
}

void Log::setShowLog(bool show) {
    auto& console = instance().m_console;
    if (show) {
        if (!console)
            console = make<LogConsole>();
        engine::Display::instance().nativeStage().addChild(console);
    } else if (console) {
        // The console is hidden but not destroyed, so after initialize() keeps() goes on accepting
        // every level.
        console->close();
        console->removeFromParent();
    }
}

void Log::showLogAt(double scale, double x, double y) {
    setShowLog(true);
    LogConsole& console = *instance().m_console;
    console.setScale(scale);
    console.setPosition(x, y);
    console.setLabelAlpha(0.8);
}

bool Log::keeps(LogMode level) const {
    return m_initialized && (m_console || level == LogMode::FatalLevel);
}

void Log::writeLine(LogMode level, Target target, std::string_view message) {
    const std::string source = target.className();
    const std::string line = fmt::format("{}>{}{}{}", initialOf(level), timeOfDay(),
                                         source.empty() ? "" : '[' + source + "]:", loggable(message));
    if (keeps(level)) {
        if (m_traces)
            Diagnostics::trace(line);
        m_lines.push_back(line);
        // setMaxCount() does not trim by itself: with 200 lines kept and the limit lowered to 50,
        // the next kept line drops 151.
        while (m_lines.size() > m_maxCount)
            m_lines.pop_front();
        if (m_console)
            m_console->append(level, line);
    }
    written.emit(level, line);
}

void Log::logProblem(std::string_view text) {
    writeProblem(nullptr, text);
}

void Log::writeProblem(Target target, std::string_view text) {
    error(target, text);
    // Players' builds keep no error lines, and a damaged file must leave some trace.
    if (!keeps(LogMode::ErrorLevel))
        Diagnostics::trace(loggable(text));
}

void Log::logUncaught(const std::exception& error) {
    const std::string text = error.what();
    fatal(nullptr, "System", text);
    // With m_traces set, fatal() has traced the line already.
    if (!m_traces)
        Diagnostics::trace("Uncaught error: " + text);
    m_onError(text);
}

} // namespace ruvid::framework
