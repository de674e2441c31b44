#pragma once

#include "framework/log/LogMode.hpp"
#include "framework/text/TextOf.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <deque>
#include <typeinfo>

namespace ruvid::framework {

class LogConsole;

/// The application's one logger. A line is its level's letter, the local time, the class of the calling
/// object and the parts of the message: `Log::debug(this, "x=", 5)` gives "D>9:5:3:7[WorkView]:x=5".
///
/// Until the console has been shown only fatal lines are kept, so facts that an error report must carry are
/// logged as fatal.
class Log final : public Singleton<Log> {
public:
    /// The calling object, of which only the class is noted; or null.
    class Target {
    public:
        Target(std::nullptr_t) {}

        template <typename T>
        Target(const T* object) : m_type(object ? &typeid(*object) : nullptr) {}

        /// Without namespace; empty for null.
        [[nodiscard]] std::string className() const;

    private:
        const std::type_info* m_type = nullptr;
    };

    /// Starts keeping lines, and hands the text of every uncaught error to `errorfunc`.
    /// With `traceLog`, the lines that are kept also go to the debug output.
    static void initialize(bool traceLog = false, Callback<void(const std::string&)> errorfunc = {});

    static void log(Target target, const auto&... parts) { write(LogMode::LogLevel, target, parts...); }
    static void debug(Target target, const auto&... parts) { write(LogMode::DebugLevel, target, parts...); }
    static void info(Target target, const auto&... parts) { write(LogMode::WarnLevel, target, parts...); }
    static void warn(Target target, const auto&... parts) { write(LogMode::WarnLevel, target, parts...); }
    static void error(Target target, const auto&... parts) { write(LogMode::ErrorLevel, target, parts...); }
    static void fatal(Target target, const auto&... parts) { write(LogMode::FatalLevel, target, parts...); }

    /// An error line for a failure that the game survives, such as a damaged file. Where error lines are not
    /// kept, as in a player's build, its text also goes to the debug output, so that it leaves some trace.
    static void problem(Target target, const auto&... parts) {
        instance().writeProblem(target, (std::string() + ... + textOf(parts)));
    }

    /// Shows or hides the console's toggle label.
    static void setShowLog(bool show);

    /// Shows the console, scaled, with its corner at that point of the native stage.
    static void showLogAt(double scale = 1, double x = 0, double y = 0);

    /// The kept lines, oldest first.
    static const std::deque<std::string>& getAllLogs() { return instance().m_lines; }
    static void clear() { instance().m_lines.clear(); }

    static std::size_t maxCount() { return instance().m_maxCount; }
    static void setMaxCount(std::size_t count) { instance().m_maxCount = count; }

    /// Every line of every level, kept or not.
    Signal<LogMode, const std::string&> written;

private:
    static void write(LogMode level, Target target, const auto&... parts) {
        if (Log& self = instance(); self.keeps(level) || !self.written.empty())
            self.writeLine(level, target, (std::string() + ... + textOf(parts)));
    }

    void onCreate() override;
    [[nodiscard]] bool keeps(LogMode level) const;
    void writeLine(LogMode level, Target target, std::string_view message);
    void logProblem(std::string_view text);
    void writeProblem(Target target, std::string_view text);
    void logUncaught(const std::exception& error);

    std::deque<std::string> m_lines;
    std::size_t m_maxCount = 200;
    Callback<void(const std::string&)> m_onError;
    std::shared_ptr<LogConsole> m_console;
    bool m_initialized = false;
    bool m_traces = false;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::Log;
}
