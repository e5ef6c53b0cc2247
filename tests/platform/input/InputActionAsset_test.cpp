/*
 * Feeds small JSON descriptions to InputActionAsset::FromJson and checks the maps, actions,
 * bindings and schemes built from them, or the InputError thrown for bad text. The string helpers
 * wrap fragments in one fixed asset, so a test spells out just the part it is about. The last
 * tests go past parsing, to enabling a whole asset and destroying one that is still enabled.
 */
#include <string>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputError.h"
#include "tests/platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

// Both arguments are pasted unchecked between square brackets, so they must be JSON objects
// separated by commas. An empty string gives an empty array.
std::string OneMap(const std::string& actions, const std::string& bindings) {
  return R"({"name":"T","maps":[{"name":"M","id":"m","actions":[)" + actions + R"(],"bindings":[)" + bindings +
         R"(]}],"controlSchemes":[{"name":"Pad","bindingGroup":"Pad","devices":[{"devicePath":"<Gamepad>","isOptional":false,"isOR":false}]}]})";
}

// The name A has to match the action that Binding writes, or the bindings would refer to nothing.
const std::string kButton = R"({"name":"A","type":"Button","id":"1","expectedControlType":"","processors":"","interactions":""})";

// The extra text lands right after the action's value, so it must bring its own leading comma, as
// in ,"isComposite":true.
std::string Binding(const std::string& path, const std::string& extra = "") {
  return R"({"name":"","id":"2","path":")" + path + R"(","action":"A")" + extra + "}";
}

using InputActionAssetTest = InputSystemTest;

TEST_F(InputActionAssetTest, BuildsMapsActionsBindingsAndSchemes) {
  const auto asset = InputActionAsset::FromJson(OneMap(kButton, Binding("<Keyboard>/p") + "," + Binding("*/{Back}")));
  ASSERT_EQ(asset->actionMaps().size(), 1u);
  const InputActionMap& map = *asset->actionMaps()[0];
  EXPECT_EQ(map.bindings().size(), 2u);
  // Both bindings name action A, so it counts two while the asset still lists one action.
  EXPECT_EQ(map.FindAction("A")->bindingCount(), 2u);
  EXPECT_EQ(map.FindAction("A")->type(), InputActionType::Button);
  ASSERT_EQ(asset->controlSchemes().size(), 1u);
  EXPECT_EQ(asset->controlSchemes()[0].devices[0].devicePath, "<Gamepad>");
  EXPECT_EQ(asset->actions().size(), 1u);
}

TEST_F(InputActionAssetTest, LookupsAnswerNoneOrFailOnAMissingName) {
  const auto asset = InputActionAsset::FromJson(OneMap(kButton, ""));
  EXPECT_EQ(asset->FindActionMap("Nope"), nullptr);
  // The second argument turns a missing name from a nullptr result into an InputError.
  EXPECT_THROW(asset->FindActionMap("Nope", true), InputError);
  EXPECT_EQ(asset->FindActionMap("M")->FindAction("B"), nullptr);
  EXPECT_THROW(asset->FindActionMap("M")->FindAction("B", true), InputError);
  EXPECT_NO_THROW(asset->FindActionMap("M", true)->FindAction("A", true));
}

TEST_F(InputActionAssetTest, RejectsMalformedDescriptions) {
  // Marked as part of a composite, but used below with no composite entry ahead of it.
  const std::string part = R"({"name":"up","id":"3","path":"<Keyboard>/w","action":"A","isPartOfComposite":true})";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"name\":"},
      {"no name", R"({"maps":[]})"},
      {"map not an object", R"({"name":"T","maps":[3]})"},
      {"unknown action type", OneMap(R"({"name":"A","type":"Trigger","id":"1"})", "")},
      {"unknown interaction", OneMap(R"({"name":"A","type":"Button","id":"1","interactions":"Hold"})", "")},
      {"unknown press behaviour", OneMap(R"j({"name":"A","type":"Button","id":"1","interactions":"Press(behavior=7)"})j", "")},
      {"unknown processor", OneMap(kButton, Binding("<Gamepad>/leftStick", R"(,"processors":"Invert")"))},
      {"dead zone min above max", OneMap(kButton, Binding("<Gamepad>/leftStick", R"j(,"processors":"StickDeadzone(min=1,max=0.5)")j"))},
      {"bad control path", OneMap(kButton, Binding("Keyboard/p"))},
      {"part without composite", OneMap(kButton, part)},
      {"unknown composite", OneMap(kButton, Binding("1DAxis", R"(,"isComposite":true)"))},
      {"flag not a boolean", OneMap(kButton, Binding("<Keyboard>/p", R"(,"isComposite":"yes")"))},
  };
  for (const auto& c : cases) EXPECT_THROW(InputActionAsset::FromJson(c.text), InputError) << c.what;
}

TEST_F(InputActionAssetTest, CompositeNamingAMissingActionTakesItsPartsWithIt) {
  // The two literals join into one string, and the comma ending the first separates the entries.
  // Neither entry's action is declared in the map. Dropping the composite alone would leave its
  // part without an owner, which is an error in the malformed cases, so both must go and the plain
  // binding remains.
  const std::string composite = R"({"name":"WSAD","id":"4","path":"2DVector","action":"Gone","isComposite":true},)"
                                R"({"name":"up","id":"5","path":"<Keyboard>/w","action":"Gone","isPartOfComposite":true})";
  const auto asset = InputActionAsset::FromJson(OneMap(kButton, composite + "," + Binding("<Keyboard>/p")));
  EXPECT_EQ(asset->FindActionMap("M")->FindAction("A")->bindingCount(), 1u);
}

TEST_F(InputActionAssetTest, AssetEnableAndDisableReachEveryMap) {
  // These maps leave out ids and bindings, and the asset has no control schemes; FromJson accepts
  // that.
  const std::string two = R"({"name":"T","maps":[{"name":"A","actions":[]},{"name":"B","actions":[]}]})";
  const auto asset = InputActionAsset::FromJson(two);
  asset->Enable();
  EXPECT_TRUE(asset->FindActionMap("A")->enabled() && asset->FindActionMap("B")->enabled());
  asset->Disable();
  EXPECT_FALSE(asset->FindActionMap("A")->enabled() || asset->FindActionMap("B")->enabled());
}

TEST_F(InputActionAssetTest, DestroyedAssetNoLongerListens) {
  InputDevice& keyboard = InputSystem::AddDevice(DeviceKind::Keyboard, "Keyboard");
  auto asset = InputActionAsset::FromJson(OneMap(kButton, Binding("<Keyboard>/p")));
  asset->Enable();
  // The asset goes away while enabled and the keyboard stays. The key change that follows must not
  // reach the destroyed action, and getting past it without a crash is what the test asks.
  asset.reset();
  Set(keyboard, "p", 1.0f);
  SUCCEED();
}

}  // namespace
}  // namespace platform::testing
