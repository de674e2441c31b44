/*
 * Writes the log, the sent chat and the list of missing characters to text files, and logs the
 * address of each file written. The switch for missing characters is checked here, the one for the
 * logs by the caller of saveLogs.
 */
#include "shell/DiagnosticFiles.hpp"

#include "config/GameConfig.hpp"
#include "framework/log/Log.hpp"
#include "platform/files/Directories.hpp"
#include "platform/files/Files.hpp"
#include "platform/network/Address.hpp"
#include "ui/chat/ChatModelLocator.hpp"

#include <fmt/format.h>

namespace ruvid::shell::DiagnosticFiles {

using platform::Directories;

namespace {

void saveAtHome(std::string_view name, std::string_view text) {
    const auto file = Directories::instance().user / name;
    platform::writeFile(file, asBytes(text));
    Log::log(nullptr, "saveLog file:", platform::fileAddress(file));
}

} // namespace

void saveLogs() {
    saveAtHome("norwen_log.txt", fmt::format("{}", fmt::join(Log::getAllLogs(), "\n")));

    std::string chat;
    for (const auto& line : ui::ChatModelLocator::instance().chatSendList())
        chat += fmt::format("[{}]{}\n", line.time, line.content);
    saveAtHome("norwen_chat.txt", chat);
}

void noteMissingChar(const std::string& fontName, const std::string& character) {
    if (!config::GameConfig::instance().checkMissingChar)
        return;

    const auto file = Directories::instance().application / "missing_char.txt";
    // The list is read back and written whole, its entries parted by a bar: a file that holds A_x
    // becomes A_x|B_y after a report of y for font B. Without an earlier file the entry stands
    // alone.
    const auto earlier = platform::readFile(file);
    const std::string entry = fmt::format("{}_{}", fontName, character);
    platform::writeFile(file, asBytes(earlier ? fmt::format("{}|{}", asText(*earlier), entry) : entry));
    Log::log(nullptr, "missing char ", character, " :", platform::fileAddress(file));
}

} // namespace ruvid::shell::DiagnosticFiles
