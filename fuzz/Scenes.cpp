// A mine scene's layout or the world's decorations, which the hot update may replace: the file is read as
// either, as the scenes' loaders read it, unless it is longer than they take.

#include "TimeBudget.hpp"
#include "model/world/SceneFiles.hpp"

namespace {

/// The shipped decorations, the longest of the files, take 1.8 ms in the fuzz build and 1.7 ms in the
/// tests'. A file of the most bytes that the loaders take reads in at most 15 ms in the fuzz build, of empty
/// rows, the costliest to read; the shipped rows over and over take 8 ms.
constexpr std::chrono::milliseconds budget{30};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > ruvid::model::largestSceneFile)
        return 0;
    const ruvid::fuzz::TimeBudget held(budget);
    const ruvid::ui::XmlPtr document = ruvid::ui::parseXml({data, size});
    (void)ruvid::model::fieldRowsOf(document);
    (void)ruvid::model::fishRowsOf(document);
    return 0;
}
