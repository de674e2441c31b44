/*
 * Describes two small classes at run time and checks that their members can be listed, written and
 * called through the descriptors. Torch names Lamp's type as its parent, so its descriptor lists
 * Lamp's fields ahead of its own.
 */
#include "support/type/ClassUtils.hpp"
#include "support/util/ObjectUtils.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {
namespace {

using namespace support;

struct Lamp : Described<Lamp> {
    static const Class type;
    double watts = std::nan("");
    std::optional<std::string> maker;
};

struct Torch : Described<Torch, Lamp> {
    static const Class type;
    bool hasFuel() const { return fuel > 0; }
    bool outshines(const Lamp& other) { return watts > other.watts; }
    int fuel = 0;
};

const Class Lamp::type{
    "mine::Lamp", &Object::type, [](ClassDescriptor& lamp) {
        lamp.addField("watts", &Lamp::watts).annotations.push_back({"Unit", {{"symbol", "W"}}});
        lamp.addField("maker", &Lamp::maker);
    }};

// Only what Torch adds is listed here; watts and maker come in through the parent type.
const Class Torch::type{"mine::Torch", &Lamp::type, [](ClassDescriptor& torch) {
                            torch.addField("fuel", &Torch::fuel);
                            torch.addAccessor("hasFuel", &Torch::hasFuel);
                            torch.addMethod("outshines", &Torch::outshines);
                        }};

TEST(TypeDescription, ListsInheritedMembersAndIsFoundByName) {
    const auto torch = ClassUtils::getClassDescriptor(ClassUtils::forName("mine::Torch"));
    EXPECT_EQ(torch.toString(),
              ", Fields [Field{name=watts, type=Number}Field{name=maker, type=String}"
              "Field{name=fuel, type=Number}], Accessors [Accessor{name=hasFuel, type=Boolean}]"
              ", Methods [Method{name=outshines, parameterTypes=mine::Lamp}]");
    EXPECT_EQ(torch.getField("watts")->getAnnotation("Unit")->getArgument("symbol"), "W");
    // Accessors are kept apart from methods, so hasFuel does not count as one.
    EXPECT_FALSE(torch.hasMethod("hasFuel"));
    EXPECT_TRUE(Torch::type.isA(ClassUtils::forName("*")));
    EXPECT_FALSE(Lamp::type.isA(Torch::type));
    EXPECT_THROW(ClassUtils::forName("mine::Candle"), std::invalid_argument);
}

TEST(TypeDescription, WritesFieldsAndCallsMethodsOfTheRightClassOnly) {
    Torch torch;
    Lamp lamp;
    const auto descriptor = ClassUtils::getClassDescriptorByInstance(torch);
    descriptor.getField("watts")->setValue(torch, 40.0);
    // The field comes from Torch's descriptor but belongs to Lamp, so a plain Lamp accepts it too.
    descriptor.getField("watts")->setValue(lamp, 25.0);

    const Method& outshines = descriptor.methods().front();
    // 40 watts against 25 gives true. The same call with the objects swapped must throw, since a
    // Lamp is no Torch, and so must one without its argument.
    EXPECT_EQ(outshines.invoke(torch, lamp), Value(true));
    EXPECT_THROW(outshines.invoke(lamp, torch), std::bad_cast);
    EXPECT_THROW(outshines.invoke(torch), std::invalid_argument);
}

TEST(ObjectUtils, ShowsOnlyWhatIsPresent) {
    Torch torch;
    // A fuel of 0 is left out, while NaN and an empty optional are still written.
    EXPECT_EQ(ObjectUtils::toString(&torch), "mine::Torch(watts=NaN;maker=null;)");
    torch.fuel = 3;
    EXPECT_EQ(ObjectUtils::toString(&torch, true), "mine::Torch(\nwatts=NaN;\nmaker=null;\nfuel=3;\n)");
    EXPECT_EQ(ObjectUtils::toString(nullptr), "<null>");
}

} // namespace
} // namespace ruvid::test
