// Reads the JSON description into an asset; every shape error names what was being read.

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputError.h"
#include "platform/json/JsonNode.h"

namespace platform {
namespace {

// Hands back the same node, so the check can wrap an expression or stand alone as a statement.
const JsonNode& Object(const JsonNode& node, const char* where) {
  if (!node.IsObject()) throw InputError(std::string(where) + " is not an object");
  return node;
}

// An absent optional key reads as an empty string. `required` demands only that the key is
// present: an empty string passes.
std::string String(const JsonNode& object, const char* key, const char* where, bool required = false) {
  if (!object.Has(key)) {
    if (required) throw InputError(std::string(where) + " lacks \"" + key + "\"");
    return {};
  }
  const JsonNode& value = object[key];
  if (!value.IsString()) throw InputError(std::string(where) + " \"" + key + "\" is not a string");
  return value.AsText();
}

// An absent key means false, but a value of another type, such as the string "true", throws.
bool Bool(const JsonNode& object, const char* key, const char* where) {
  if (!object.Has(key)) return false;
  const JsonNode& value = object[key];
  if (!value.IsBool()) throw InputError(std::string(where) + " \"" + key + "\" is not a boolean");
  return value.AsBool();
}

// An absent key gives a shared empty list, so callers can loop without a test. The result is a
// reference, either to that static list or into the node, so the node must live as long as the
// loop.
const std::vector<JsonNode>& Array(const JsonNode& object, const char* key, const char* where) {
  static const std::vector<JsonNode> none;
  if (!object.Has(key)) return none;
  const JsonNode& value = object[key];
  if (!value.IsArray()) throw InputError(std::string(where) + " \"" + key + "\" is not an array");
  return value.Items();
}

// The match is exact, including case: "button" is an error.
InputActionType ActionType(const std::string& text) {
  if (text == "Button") return InputActionType::Button;
  if (text == "Value") return InputActionType::Value;
  if (text == "PassThrough") return InputActionType::PassThrough;
  throw InputError("unknown action type \"" + text + "\"");
}

}  // namespace

// Builds maps, actions, bindings and schemes in description order and throws at the first problem.
// The asset and the unfinished map are owned by local pointers, so an exception destroys both and
// no partial asset reaches the caller.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
  std::string error;
  const auto parsed = JsonNode::Parse(json, &error);
  if (!parsed) throw InputError("the input-action description is not valid JSON: " + error);
  // `root` and the nodes below it refer into `parsed`, which has to stay alive until the end.
  const JsonNode& root = Object(*parsed, "the description");
  // The constructor already registers the asset with InputSystem; if a later step throws, its
  // destructor unregisters it.
  auto asset = std::make_unique<InputActionAsset>(String(root, "name", "the description", true));
  for (const JsonNode& m : Array(root, "maps", "the description")) {
    Object(m, "a map");
    auto map = std::make_unique<InputActionMap>(*asset, String(m, "name", "a map", true), String(m, "id", "a map"));
    for (const JsonNode& a : Array(m, "actions", "a map")) {
      Object(a, "an action");
      // The action keeps a pointer to its map. Argument evaluation order is unspecified, so with
      // several bad keys in one action it is not fixed which error is thrown.
      map->actions_.push_back(std::make_unique<InputAction>(
          *map, String(a, "name", "an action", true), String(a, "id", "an action"),
          ActionType(String(a, "type", "an action", true)), String(a, "expectedControlType", "an action"),
          InputProcessor::ParseList(String(a, "processors", "an action")),
          InputInteraction::Parse(String(a, "interactions", "an action"))));
    }
    for (const JsonNode& b : Array(m, "bindings", "a map")) {
      Object(b, "a binding");
      // The values are matched to InputBinding's members by position. Most are strings, so
      // swapping two of them would still compile.
      map->bindings_.push_back({String(b, "name", "a binding"), String(b, "id", "a binding"),
                                String(b, "path", "a binding", true), String(b, "interactions", "a binding"),
                                String(b, "processors", "a binding"), String(b, "groups", "a binding"),
                                String(b, "action", "a binding"), Bool(b, "isComposite", "a binding"),
                                Bool(b, "isPartOfComposite", "a binding")});
    }
    // Only now, after both loops, because bindings find their actions by name and composites need
    // the parts that follow them.
    ResolveBindings(*map);
    // Moving the pointer leaves the map where it is, so the actions' pointers to it stay valid.
    asset->maps_.push_back(std::move(map));
  }
  for (const JsonNode& s : Array(root, "controlSchemes", "the description")) {
    Object(s, "a control scheme");
    InputControlScheme scheme{String(s, "name", "a control scheme", true), String(s, "bindingGroup", "a control scheme"), {}};
    for (const JsonNode& d : Array(s, "devices", "a control scheme")) {
      Object(d, "a scheme device");
      // Also filled by position: the two flags are both booleans, so their order matters.
      scheme.devices.push_back({String(d, "devicePath", "a scheme device", true), Bool(d, "isOptional", "a scheme device"),
                                Bool(d, "isOR", "a scheme device")});
    }
    asset->schemes_.push_back(std::move(scheme));
  }
  return asset;
}

}  // namespace platform
