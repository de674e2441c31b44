// Text from outside in the log: a reply or an error that quotes one, through a logger's pattern and the
// application's log. The input is the pattern and the arguments, apart at each zero byte. Whatever they hold,
// the log gets one line, without control characters, of a bounded length.

#include "TimeBudget.hpp"
#include "framework/log/Log.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/core/Bytes.hpp"
#include "support/logging/ParameterizedMessage.hpp"

#include <cstdlib>

namespace {

/// The corpus's lines take at most 0.84 ms in the fuzz build and 0.63 ms in the tests', and what the fuzzer
/// makes of them 0.64 ms; but when the address sanitizer's quarantine of freed memory is full, the input that
/// frees one block more pays for recycling it, up to 17 ms in a minute of this target's fuzzing.
constexpr std::chrono::milliseconds budget{50};

class Lines : public ruvid::Owner {
public:
    Lines() { ruvid::Log::instance().written.connect({this, &Lines::note}); }

    std::vector<std::string> lines;

private:
    void note(ruvid::framework::LogMode, const std::string& line) { lines.push_back(line); }
};

/// The log keeps 2000 bytes of a message, each written as at most four, and some hundred for the level, the
/// time and the note of what was cut.
constexpr std::size_t longestLine = 4 * 2000 + 100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget held(budget);
    std::vector<std::string_view> pieces = ruvid::StringUtil::split(ruvid::asText({data, size}), '\0');
    if (pieces.empty())
        pieces.emplace_back();
    const std::string_view pattern = pieces.front();
    ruvid::support::LogArguments arguments;
    for (const std::string_view piece : std::span(pieces).subspan(1))
        arguments.emplace_back(std::string(piece));
    const ruvid::support::ParameterizedMessage message(pattern, std::move(arguments));
    (void)message.throwable();

    const Lines lines;
    ruvid::Log::error(nullptr, message.getFormattedMessage());
    if (lines.lines.size() != 1 || lines.lines.front().size() > longestLine ||
        std::ranges::any_of(lines.lines.front(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        std::abort();
    return 0;
}
