// The JSON a `dump` writes: escaping, numbers, and which keys a node shows.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../support/EngineFixture.h"
#include "engine/base/JsonString.h"
#include "engine/node/DumpFields.h"
#include "engine/node/Layer.h"
#include "engine/node/NodeDump.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"

namespace {

// `input` is a std::string and not a char pointer, because some cases hold a NUL byte. `expected`
// includes the surrounding quotes.
struct EscapeCase {
  std::string input;
  std::string expected;
};

class JsonStrings : public ::testing::TestWithParam<EscapeCase> {};

// Compares the result byte for byte, so an escape in a different but equally valid spelling would
// fail as well.
TEST_P(JsonStrings, AreQuotedAndEscaped) {
  EXPECT_EQ(engine::jsonString(GetParam().input), GetParam().expected);
}

// The lengths 2 and 6 are given by hand; without the 6, the text would stop at its NUL. The
// literal with \xff is split because a following "b" would be read as part of the hex escape. Bad
// input is replaced per byte: two bytes of a cut-off character give two U+FFFD, and the three
// bytes of a surrogate give three.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonStrings,
    ::testing::Values(
        EscapeCase{"plain", "\"plain\""}, EscapeCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
        EscapeCase{"a\\b", "\"a\\\\b\""}, EscapeCase{"\n\n\nClose", "\"\\n\\n\\nClose\""},
        EscapeCase{"tab\there\r", "\"tab\\there\\r\""},
        EscapeCase{std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        EscapeCase{std::string("nul\0in", 6), "\"nul\\u0000in\""},
        // UTF-8 passes through: Arabic, Devanagari, CJK, an emoji.
        EscapeCase{"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",
                   "\"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\""},
        EscapeCase{"\xe0\xa4\x96\xe0\xa5\x87\xe0\xa4\xb2", "\"\xe0\xa4\x96\xe0\xa5\x87\xe0\xa4\xb2\""},
        EscapeCase{"\xe6\xb8\xb8\xe6\x88\x8f", "\"\xe6\xb8\xb8\xe6\x88\x8f\""},
        EscapeCase{"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
        // Broken UTF-8 cannot break the line: each bad byte becomes U+FFFD.
        EscapeCase{"a\xff"
                   "b",
                   "\"a\xef\xbf\xbd"
                   "b\""},
        EscapeCase{"\xe6\xb8", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
        EscapeCase{"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                    // overlong '/'
        EscapeCase{"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""}));  // a surrogate

// Holds a double, so the float cases 0.9f and 1.1f arrive with their rounding error already in
// them.
struct NumberCase {
  double value;
  std::string expected;
};

class JsonNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumbers, AreShortAndValid) {
  EXPECT_EQ(engine::jsonNumber(GetParam().value), GetParam().expected);
}

// 0.9f widened to double is about 0.89999998, yet it must print as "0.9". Minus zero loses its
// sign, whole numbers carry no decimal point, and NaN and infinity become null because JSON has no
// way to write them.
INSTANTIATE_TEST_SUITE_P(Cases, JsonNumbers,
                         ::testing::Values(NumberCase{384, "384"}, NumberCase{-10, "-10"},
                                           NumberCase{0.9f, "0.9"}, NumberCase{1.1f, "1.1"},
                                           NumberCase{-0.0, "0"}, NumberCase{564654592, "564654592"},
                                           NumberCase{1e20, "1e+20"},
                                           NumberCase{std::numeric_limits<double>::quiet_NaN(), "null"},
                                           NumberCase{std::numeric_limits<double>::infinity(), "null"}));

class NodeDump : public enginetest::EngineTest {};

// A fresh node has no name, tag or children, and those keys are left out rather than written
// empty. A null node gives the JSON word null, so the result is still valid.
TEST_F(NodeDump, ShowsOnlyTheKeysThatApply) {
  engine::RefPtr<engine::Node> plain(engine::Node::create());
  EXPECT_EQ(engine::dumpNodeTree(plain.get()),
            R"({"class":"Node","x":0,"y":0,"sx":1,"sy":1,"rot":0,"opacity":255,"visible":true,"z":0})");
  EXPECT_EQ(engine::dumpNodeTree(nullptr), "null");
}

// The front sprite is added first but has z 2, so the back sprite with z -1 must be listed before
// it. The tag appears for the one sprite that has one, and the quotes in the other's file name
// come out escaped.
TEST_F(NodeDump, WritesTheTreeInDrawingOrderWithEachNodesOwnFields) {
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* layer = engine::Layer::create();
  layer->setName("Start_Screen");
  scene->addChild(layer);
  engine::Sprite* front = engine::Sprite::createWithTexture(texture(4, 4, "front.png"));
  front->setPosition(384, 512);
  front->setScale(0.9f);
  front->setRotation(-5);
  front->setOpacity(127);
  front->setTag(42);
  engine::Sprite* back = engine::Sprite::createWithTexture(texture(4, 4, "back \"quoted\".png"));
  back->setVisible(false);
  layer->addChild(front, 2);
  layer->addChild(back, -1);
  runScene(scene);

  EXPECT_EQ(
      engine::dumpChildren(layer),
      R"([{"class":"Sprite","file":"back \"quoted\".png","x":0,"y":0,"sx":1,"sy":1,"rot":0,"opacity":255,)"
      R"("visible":false,"z":-1},)"
      R"({"class":"Sprite","file":"front.png","x":384,"y":512,"sx":0.9,"sy":0.9,"rot":-5,"opacity":127,)"
      R"("visible":true,"z":2,"tag":42}])");
  const std::string tree = engine::dumpNodeTree(scene);
  // rfind with position 0 can match nowhere but at the start, so this checks the prefix without
  // searching the whole text.
  EXPECT_EQ(tree.rfind(R"({"class":"Scene",)", 0), 0u);
  EXPECT_NE(tree.find(R"({"class":"Layer","name":"Start_Screen",)"), std::string::npos);
  EXPECT_NE(tree.find(R"("children":[{"class":"Sprite","file":"back)"), std::string::npos);
}

// Sets the keys in a scrambled order. The familiar ones are written as class, text, x, tag, and
// the unfamiliar "extra" follows them.
TEST(DumpFields, KeepsTheUsualKeyOrderWhateverTheOrderTheyWereSet) {
  engine::DumpFields fields;
  fields.setNumber("tag", 3);
  fields.setString("text", "Play");
  fields.setString("class", "Label");
  fields.setBool("extra", true);
  fields.setNumber("x", 1);
  fields.setNumber("x", 2);  // replaced, not repeated
  EXPECT_EQ(fields.toJson(), R"({"class":"Label","text":"Play","x":2,"tag":3,"extra":true})");
  fields.remove("extra");
  EXPECT_FALSE(fields.has("extra"));
  // valueOf gives back the encoded JSON text, which is why the quotes are part of the value.
  EXPECT_EQ(fields.valueOf("text"), "\"Play\"");
}

}  // namespace

namespace screens {
// Stands in for a game screen that never names itself.
class Start_Screen : public engine::Layer {
 public:
  // Passes a new instance to the inherited helper and sets no class name anywhere, so the name in
  // the test below must come from the type itself.
  static Start_Screen* create() { return createWithInit(new Start_Screen()); }
};
}  // namespace screens

namespace {

// The name drops the `screens::` prefix and keeps the underscore. A plain Layer is checked too, so
// that the lookup is shown to work for the base type.
TEST_F(NodeDump, AScreenReportsItsOwnClassWithoutSayingSo) {
  engine::RefPtr<engine::Layer> screen(screens::Start_Screen::create());
  EXPECT_EQ(screen->className(), "Start_Screen");
  engine::RefPtr<engine::Layer> plain(engine::Layer::create());
  EXPECT_EQ(plain->className(), "Layer");
}

}  // namespace
