/*
 * Binds callbacks to the properties of a model and checks when they run, in what order and until
 * when. The fixture writes each notification as a name with the old and new value, so one list
 * covers several targets and properties. Binding to a property reports its current value at once,
 * which is why some tests clear the list before the part they examine.
 */
#include "framework/models/Model.hpp"
#include "framework/number/BigDecimal.hpp"

#include <gmock/gmock.h>

namespace ruvid::framework {
namespace {

using testing::ElementsAre;

struct Purse : Model {
    Property<BigDecimal> cash{5};
    Property<int> level{1};
};

struct View : Owner {};

class BindingTest : public testing::Test {
protected:
    template <typename T>
    void follow(Property<T> Purse::*member, const View& view, const std::string& name) {
        purse.bind(member, {&view, [this, name](const T& now, const T& before) {
                                // The new value arrives first but is written last, so a change
                                // from 1 to 2 reads "1>2".
                                calls.push_back(fmt::format("{} {}>{}", name, before, now));
                            }});
    }

    Purse purse;
    View first, second;
    std::vector<std::string> calls;
};

TEST_F(BindingTest, NumbersNotifyOnChangeAndAmountsAlways) {
    follow(&Purse::level, first, "level");
    follow(&Purse::cash, first, "cash");
    purse.setProperty(&Purse::level, 1);
    purse.setProperty(&Purse::level, 2);
    purse.updateProperty(&Purse::level);
    // An amount notifies even when set to the value it has, unlike the int above.
    purse.setProperty(&Purse::cash, 5);
    EXPECT_THAT(calls, ElementsAre("level 1>1", "cash 5>5", "level 1>2", "level 2>2", "cash 5>5"));
}

TEST_F(BindingTest, TargetsKeepTheirFirstListenerAndHearInOrderBeforeTheModel) {
    follow(&Purse::level, second, "b");
    follow(&Purse::level, first, "a");
    // The target is already bound here, so its first listener reports again as "b 1>1" and the new
    // one is never called.
    follow(&Purse::level, second, "ignored");
    purse.bind([&] { calls.emplace_back("model"); });
    purse.setProperty(&Purse::level, 2);
    purse.setProperty(&Purse::cash, 9);
    EXPECT_THAT(calls, ElementsAre("b 1>1", "a 1>1", "b 1>1", "b 1>2", "a 1>2", "model"));
}

TEST_F(BindingTest, BindingsEndByUnbindingOrDisposingAndAreNotCopied) {
    follow(&Purse::level, first, "a");
    follow(&Purse::level, second, "b");
    calls.clear();

    Purse copy = purse;
    copy.setProperty(&Purse::level, 7);
    purse.unbind(&first);
    // While this flag is set, dispose leaves the bindings in place, so the inject below still
    // reports "b 1>7".
    purse.isPersistant = true;
    purse.dispose();
    purse.inject(copy, &Purse::level);
    purse.isPersistant = false;
    purse.dispose();
    purse.setProperty(&Purse::level, 8);
    EXPECT_THAT(calls, ElementsAre("b 1>7"));
}

TEST_F(BindingTest, ATargetCanLeaveAllModelsAtOnce) {
    follow(&Purse::level, first, "a");
    const auto other = Model::clone(purse);
    other->bind(&Purse::level, {&first, [&] { calls.emplace_back("other"); }});
    // No variable keeps this clone, so removing the target later must also work for a model that
    // may be gone.
    Model::clone(purse)->bind(&Purse::level, {&first, [] {}});
    follow(&Purse::level, second, "b");
    calls.clear();

    Binder::remove(&first);
    purse.setProperty(&Purse::level, 2);
    other->setProperty(&Purse::level, 2);
    EXPECT_THAT(calls, ElementsAre("b 1>2"));
}

} // namespace
} // namespace ruvid::framework
