// The language file, which the hot update may replace: every text of the game, by group, item and
// attribute, unless it is longer than the game takes. Its texts are looked up, and one with placeholders is
// filled in, as the windows do.

#include "TimeBudget.hpp"
#include "framework/text/StringUtil.hpp"
#include "ui/files/Xml.hpp"
#include "ui/texts/LanguageManager.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <pugixml.hpp>

namespace {

/// The shipped English texts, the longest, take 3.2 ms in the fuzz build and 2.6 ms in the tests'. A file of
/// the most bytes that the game takes reads in at most 49 ms in the fuzz build, of groups of one text each,
/// or of texts of forty attributes each, the costliest to read; honest texts over and over take 24 ms.
constexpr std::chrono::milliseconds budget{100};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > ruvid::LanguageManager::largestFile)
        return 0;
    const ruvid::fuzz::TimeBudget held(budget);
    using ruvid::LocaleManager;
    const ruvid::ui::XmlPtr document = ruvid::ui::parseXml({data, size});
    if (!document)
        return 0;
    LocaleManager::setLang(document->document_element());
    (void)LocaleManager::getString("common.confirm.@text");
    for (const pugi::xml_node& group : document->document_element().children())
        for (const pugi::xml_node& item : group.children()) {
            const std::string key = std::string(group.name()) + "." + item.name() + ".@text";
            (void)ruvid::StringUtil::substitute(LocaleManager::getString(key),
                                                std::vector<std::string>{"1", "2"});
        }
    ruvid::SingletonFactory::clear();
    return 0;
}
