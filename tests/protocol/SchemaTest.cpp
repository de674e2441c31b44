/*
 * Fills records through field reflection, encodes them, and lets `protoc` decode the bytes against
 * a `.proto` file. The filler notes the expected text while it sets the values, so a wrong tag,
 * name or type shows up as a line that differs. Running the tests needs `protoc` on the path and a
 * shell that can redirect files.
 */
#include "platform/fixtures/DeviceTest.hpp"
#include "protocol/Message.hpp"
#include "protocol/codec/Codec.hpp"
#include "protocol/tables/PsCfgMetadataLibrary.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

namespace ruvid::protocol {
namespace {

using Lines = std::vector<std::string>;

/// Sets every field to a value of its own, and notes the lines that `protoc` should print for them.
class Filler {
public:
    template <Record T>
    void fill(T& record, const std::string& indent = "") {
        // Singular fields offer edit(), which sets them and gives access to the value. Lists lack
        // it and get one element, so their lines look like those of a singular field.
        forEachField(record, [&]<typename F>(F& field) {
            if constexpr (requires { field.edit(); })
                fill(field.edit(), indent, F::info.name);
            else
                fill(field.emplace_back(), indent, F::info.name);
        });
    }

    Lines lines;

private:
    template <typename T>
    void fill(T& value, const std::string& indent, std::string_view name) {
        // Lines are only ever added, so the next line's number serves as a value that no earlier
        // field received.
        const int serial = static_cast<int>(lines.size()) + 1;
        if constexpr (Record<T>) {
            lines.push_back(fmt::format("{}{} {{", indent, name));
            fill(value, indent + "  ");
            lines.push_back(indent + "}");
        } else if constexpr (std::same_as<T, std::string>) {
            value = std::to_string(serial);
            lines.push_back(fmt::format("{}{}: \"{}\"", indent, name, value));
        } else if constexpr (std::same_as<T, double>) {
            value = serial + 0.5;
            lines.push_back(fmt::format("{}{}: {}", indent, name, value));
        } else {
            // Eight-byte integers get bits above the 32nd: serial 1 becomes 1099511627776, which a
            // 32-bit field in the schema would cut to 0. Narrower ones go negative, which an
            // unsigned field would print as a large positive number.
            const std::int64_t number = sizeof(T) == 8 ? std::int64_t{serial} << 40 : -serial;
            value = static_cast<T>(number);
            lines.push_back(fmt::format("{}{}: {}", indent, name, number));
        }
    }
};

/// Holds the name, tag and type of every field against the `.proto` files of the game's peers.
class SchemaTest : public test::DeviceTest {
protected:
    template <Record T>
    void expectSameAs(const std::filesystem::path& schema, std::string_view package) {
        T record;
        Filler filler;
        filler.fill(record);

        const std::filesystem::path file = RUVID_SOURCE_DIR / schema;
        const std::string input = writeScratch("message", asText(encode(record)));
        const std::string command =
            fmt::format("protoc -I'{0}' --decode={1}.{2} '{3}' <'{4}' >'{4}.txt'",
                        file.parent_path().string(), package, T::typeName.name, file.string(), input);
        // A failed assertion leaves only this helper, so the remaining record types are still
        // checked.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        Lines printed;
        std::istringstream text(contentOf(input + ".txt"));
        for (std::string line; std::getline(text, line);)
            printed.push_back(line);
        // Order is ignored because records are encoded in declaration order, while `protoc` prints
        // by field number.
        EXPECT_THAT(printed, testing::UnorderedElementsAreArray(filler.lines)) << T::typeName.name;
    }
};

TEST_F(SchemaTest, MessagesAreWhatTheServerSpeaks) {
    // The empty type_identity carries the variant's alternatives into the fold without
    // constructing a message.
    [this]<typename... Types>(std::type_identity<std::variant<Types...>>) {
        (expectSameAs<Types>("tools/standin/proto/messages.proto", "standin"), ...);
    }(std::type_identity<Message>{});
}

TEST_F(SchemaTest, RowsAreWhatTheMediaBuildWrites) {
    expectSameAs<PsCfgMetadataLibrary>("assets/tables/library.proto", "ruvid.tables");
}

} // namespace
} // namespace ruvid::protocol
