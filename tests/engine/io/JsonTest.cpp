/*
 * Tests the conversion between records and JSON text through Read and Write: the exact output,
 * round trips, input that is tolerated and input that is refused. The structs name their fields
 * with ENGINE_JSON_FIELDS, and nested records, enumerations and vectors pass through the same two
 * functions. Refusals come in two kinds: malformed text raises nlohmann's parse_error, while a NUL
 * byte or a value that does not fit the record raises ReadError.
 */
#include "platform/engine/io/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::json::Read;
using engine::json::ReadError;
using engine::json::Write;

// Blue is 7 and not 2, so writing an enumerator's position instead of its value would show.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Point {
    int x = 0;
    int y = 0;
    ENGINE_JSON_FIELDS(x, y)
};

// Most defaults differ from zero or empty, so a member that Read left alone can be told from one
// it overwrote with a blank value.
struct Sample {
    int count = 5;
    float ratio = 0.5f;
    bool enabled = true;
    std::string name = "start";
    Colour colour = Colour::Green;
    std::vector<int> values{1, 2};
    Point origin{3, 4};
    std::vector<Point> path;
    ENGINE_JSON_FIELDS(count, ratio, enabled, name, colour, values, origin, path)
};

struct Wide {
    unsigned char small = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    double precise = 0;
    ENGINE_JSON_FIELDS(small, big, huge, precise)
};

TEST(JsonWrite, CompactTextHasMembersInDeclarationOrderWithoutWhitespace) {
    Sample s;
    s.path = {{1, 2}};
    EXPECT_EQ(Write(s, false),
              R"({"count":5,"ratio":0.5,"enabled":true,"name":"start","colour":1,"values":[1,2],)"
              R"("origin":{"x":3,"y":4},"path":[{"x":1,"y":2}]})");
}

TEST(JsonWrite, IndentedTextUsesFourSpaces) {
    Point p{1, 2};
    EXPECT_EQ(Write(p, true), "{\n    \"x\": 1,\n    \"y\": 2\n}");
}

TEST(JsonWrite, EnumerationsAreTheirIntegerValues) {
    Sample s;
    s.colour = Colour::Blue;
    EXPECT_NE(Write(s, false).find(R"("colour":7)"), std::string::npos);
}

struct Floats {
    float a = 0.1f;
    float b = std::numeric_limits<float>::quiet_NaN();
    float c = std::numeric_limits<float>::infinity();
    float d = -std::numeric_limits<float>::infinity();
    ENGINE_JSON_FIELDS(a, b, c, d)
};

TEST(JsonWrite, FloatsUseTheirShortestDecimalAndNonFiniteBecomeNull) {
    Floats f;
    // Widened to a double, 0.1f would print as 0.10000000149011612, so "0.1" shows that the digits
    // are chosen for a float. JSON has no notation for NaN or infinity, hence the nulls.
    EXPECT_EQ(Write(f, false), R"({"a":0.1,"b":null,"c":null,"d":null})");
}

TEST(JsonWrite, InvalidUtf8IsReplacedNotThrown) {
    Sample s;
    // The literal is split because a hex escape takes every hex digit that follows: "\xfeb" would
    // be read as one escape and not as the byte fe and the letter b.
    s.name = std::string(
        "a\xff\xfe"
        "b");
    std::string text;
    ASSERT_NO_THROW(text = Write(s, false));
    EXPECT_NE(text.find("\"a\xEF\xBF\xBD"), std::string::npos) << text;
    Sample back;
    ASSERT_NO_THROW(Read(text, back));
}

TEST(JsonRoundTrip, EveryKindOfFieldReadsBackEqual) {
    Sample s;
    s.count = -42;
    s.ratio = 3.14159274f;
    s.enabled = false;
    s.name = "ünïcødé \"quoted\" \\ / \n";
    s.colour = Colour::Blue;
    // `back` starts with {1, 2}, so an empty array must clear the list; skipping it or appending
    // to the list would fail.
    s.values = {};
    s.origin = {-1, 99};
    s.path = {{1, 2}, {3, 4}};
    Sample back;
    Read(Write(s, false), back);
    EXPECT_EQ(back.count, s.count);
    EXPECT_EQ(back.ratio, s.ratio);
    EXPECT_EQ(back.enabled, s.enabled);
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.colour, s.colour);
    EXPECT_EQ(back.values, s.values);
    EXPECT_EQ(back.origin.x, -1);
    EXPECT_EQ(back.origin.y, 99);
    ASSERT_EQ(back.path.size(), 2u);
    EXPECT_EQ(back.path[1].x, 3);
}

TEST(JsonRoundTrip, FloatsReadBackBitForBit) {
    // Includes the extremes: 3.4028235e38f is the largest finite float and 1e-45f rounds to the
    // smallest subnormal one.
    for (float f : {0.1f, 1.0f / 3.0f, 1e-38f, 3.4028235e38f, -0.0f, 123456.789f, 1e-45f}) {
        Sample s;
        s.ratio = f;
        Sample back;
        Read(Write(s, false), back);
        // -0.0f compares equal to 0.0f, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back.ratio), std::signbit(f));
        EXPECT_EQ(back.ratio, f) << Write(s, false);
    }
}

TEST(JsonRoundTrip, WideIntegersKeepTheirValues) {
    Wide w;
    w.small = 255;
    w.big = std::numeric_limits<std::int64_t>::min();
    // 18446744073709551615 has no exact double; a path through one would round it to 2^64 and lose
    // the value.
    w.huge = std::numeric_limits<std::uint64_t>::max();
    w.precise = 0.1;
    Wide back;
    Read(Write(w, false), back);
    EXPECT_EQ(back.small, 255);
    EXPECT_EQ(back.big, w.big);
    EXPECT_EQ(back.huge, w.huge);
    EXPECT_EQ(back.precise, 0.1);
}

TEST(JsonRead, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    Sample s;
    s.name = "kept";
    // "origin" holds only y and an unknown z, so the rule has to apply inside a nested record as
    // well: x keeps its 3.
    Read(R"({"count":9,"unknown":{"deep":[1,2,3]},"origin":{"y":8,"z":1}})", s);
    EXPECT_EQ(s.count, 9);
    EXPECT_EQ(s.name, "kept");
    EXPECT_EQ(s.ratio, 0.5f);
    EXPECT_EQ(s.origin.x, 3);  // missing inside the nested record too
    EXPECT_EQ(s.origin.y, 8);
}

TEST(JsonRead, NullIntoANumberKeepsTheConstructorValue) {
    Sample s;
    Read(R"({"count":null,"ratio":null,"colour":null})", s);
    EXPECT_EQ(s.count, 5);
    EXPECT_EQ(s.ratio, 0.5f);
    EXPECT_EQ(s.colour, Colour::Green);
}

TEST(JsonRead, ARecordWithANonFiniteFloatStaysReadable) {
    Sample s;
    // Write turns the NaN into null, and null leaves the 0.5 of `back` in place, so one bad float
    // does not cost the rest of the record.
    s.ratio = std::numeric_limits<float>::quiet_NaN();
    s.count = 12;
    Sample back;
    ASSERT_NO_THROW(Read(Write(s, false), back));
    EXPECT_EQ(back.count, 12);
    EXPECT_EQ(back.ratio, 0.5f);
}

TEST(JsonRead, AListIsReplacedByTheArray) {
    Sample s;
    // The default {1, 2} gives way to {7} as a whole. Each array element becomes a fresh Point, so
    // the members it lacks are 0.
    Read(R"({"values":[7],"path":[{"x":5},{}]})", s);
    EXPECT_EQ(s.values, std::vector<int>{7});
    ASSERT_EQ(s.path.size(), 2u);
    EXPECT_EQ(s.path[0].x, 5);
    EXPECT_EQ(s.path[0].y, 0);
    EXPECT_EQ(s.path[1].x, 0);
}

TEST(JsonRead, AByteOrderMarkIsAccepted) {
    Sample s;
    Read("\xEF\xBB\xBF{\"count\":2}", s);
    EXPECT_EQ(s.count, 2);
}

TEST(JsonRead, ALaterDuplicateMemberWins) {
    Point p;
    Read(R"({"x":1,"x":2})", p);
    EXPECT_EQ(p.x, 2);
}

TEST(JsonRead, IntegersWrittenWithAZeroFractionAreAccepted) {
    Point p;
    // The parser delivers 3.0 and -2e1 as floating-point values; they are taken because they are
    // whole, whereas 1.5 is among the rejected cases below.
    Read(R"({"x":3.0,"y":-2e1})", p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -20);
}

struct BadCase {
    const char* text;
    // Nested positions are spelled as a path, such as values[1] or path[0].x; a wrong top level is
    // called "the record".
    const char* member;  // expected in the message
};

class JsonReadRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonReadRejects, TextThatDoesNotFitTheRecordWithAMessageNamingTheMember) {
    Sample s;
    try {
        // Only ReadError is caught, so an exception of another type leaves the body and gtest
        // reports it as a failure.
        Read(GetParam().text, s);
        FAIL() << "accepted " << GetParam().text;
    } catch (const ReadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().member), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadRejects,
    ::testing::Values(BadCase{"[]", "the record"}, BadCase{"3", "the record"}, BadCase{"null", "the record"},
                      BadCase{R"({"count":"5"})", "count"}, BadCase{R"({"count":1.5})", "count"},
                      BadCase{R"({"count":3000000000})", "count"}, BadCase{R"({"count":-3e9})", "count"},
                      BadCase{R"({"ratio":1e300})", "ratio"}, BadCase{R"({"ratio":3.4028236e38})", "ratio"},
                      BadCase{R"({"ratio":true})", "ratio"}, BadCase{R"({"enabled":1})", "enabled"},
                      BadCase{R"({"enabled":null})", "enabled"}, BadCase{R"({"name":5})", "name"},
                      BadCase{R"({"values":{}})", "values"}, BadCase{R"({"values":[1,"a"]})", "values[1]"},
                      BadCase{R"({"origin":[]})", "origin"},
                      BadCase{R"({"path":[{"x":"no"}]})", "path[0].x"}));

TEST(JsonRead, UnsignedAndNarrowFieldsRejectValuesOutOfRange) {
    // Each value lies just outside its field: 256 is above 255, 9.3e18 is above the signed 64-bit
    // limit of about 9.22e18, and 1.9e19 is above the unsigned one of about 1.84e19. The negative
    // values must not wrap round to large ones.
    for (const char* text : {R"({"small":256})", R"({"small":-1})", R"({"huge":-1})", R"({"big":9.3e18})",
                             R"({"huge":1.9e19})"}) {
        Wide w;
        EXPECT_THROW(Read(text, w), ReadError) << text;
    }
}

TEST(JsonRead, ANulByteAnywhereIsRejected) {
    // The explicit lengths keep the NUL bytes, since a string built from a bare literal ends at
    // the first one. In the second text 7 characters of JSON, the NUL and 7 more make 15.
    for (const std::string& text :
         {std::string("{}\0", 3), std::string("{\"x\":1}\0garbage", 15), std::string("\0{}", 3)}) {
        Point p;
        EXPECT_THROW(Read(text, p), ReadError);
    }
}

TEST(JsonRead, TextThatIsNotJsonThrowsAParseError) {
    // The empty text and the lone byte order mark contain no value at all, while "{} trailing" is
    // a complete value with something after it.
    for (const char* text : {"not json", "{\"count\":", "", "{} trailing", "\xEF\xBB\xBF"}) {
        Sample s;
        EXPECT_THROW(Read(text, s), nlohmann::json::parse_error) << text;
    }
}

}  // namespace
