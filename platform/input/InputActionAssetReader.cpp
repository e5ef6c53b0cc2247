// Reads the JSON description into an asset. The only file of this library that sees the JSON library.

#include <nlohmann/json.hpp>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputError.h"

namespace platform {
namespace {

using Json = nlohmann::json;

const Json& Member(const Json& object, const char* key, const char* where) {
  if (!object.is_object()) throw InputError(std::string(where) + " is not an object");
  const auto it = object.find(key);
  if (it == object.end()) throw InputError(std::string(where) + " lacks \"" + key + "\"");
  return *it;
}

std::string String(const Json& object, const char* key, const char* where, bool required = false) {
  if (!object.is_object()) throw InputError(std::string(where) + " is not an object");
  const auto it = object.find(key);
  if (it == object.end()) {
    if (required) throw InputError(std::string(where) + " lacks \"" + key + "\"");
    return {};
  }
  if (!it->is_string()) throw InputError(std::string(where) + " \"" + key + "\" is not a string");
  return it->get<std::string>();
}

bool Bool(const Json& object, const char* key, const char* where) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  if (!it->is_boolean()) throw InputError(std::string(where) + " \"" + key + "\" is not a boolean");
  return it->get<bool>();
}

const Json& Array(const Json& object, const char* key, const char* where) {
  const Json& value = Member(object, key, where);
  if (!value.is_array()) throw InputError(std::string(where) + " \"" + key + "\" is not an array");
  return value;
}

InputActionType ActionType(const std::string& text) {
  if (text == "Button") return InputActionType::Button;
  if (text == "Value") return InputActionType::Value;
  if (text == "PassThrough") return InputActionType::PassThrough;
  throw InputError("unknown action type \"" + text + "\"");
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
  const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) throw InputError("the input-action description is not valid JSON");
  auto asset = std::make_unique<InputActionAsset>(String(root, "name", "description", true));
  for (const Json& m : Array(root, "maps", "description")) {
    auto map = std::make_unique<InputActionMap>(*asset, String(m, "name", "map", true), String(m, "id", "map"));
    for (const Json& a : Array(m, "actions", "map")) {
      map->actions_.push_back(std::make_unique<InputAction>(
          *map, String(a, "name", "action", true), String(a, "id", "action"), ActionType(String(a, "type", "action", true)),
          String(a, "expectedControlType", "action"), InputProcessor::ParseList(String(a, "processors", "action")),
          InputInteraction::Parse(String(a, "interactions", "action"))));
    }
    for (const Json& b : Array(m, "bindings", "map")) {
      map->bindings_.push_back({String(b, "name", "binding"), String(b, "id", "binding"), String(b, "path", "binding", true),
                                String(b, "interactions", "binding"), String(b, "processors", "binding"),
                                String(b, "groups", "binding"), String(b, "action", "binding"),
                                Bool(b, "isComposite", "binding"), Bool(b, "isPartOfComposite", "binding")});
    }
    ResolveBindings(*map);
    asset->maps_.push_back(std::move(map));
  }
  if (root.contains("controlSchemes")) {
    for (const Json& s : Array(root, "controlSchemes", "description")) {
      InputControlScheme scheme{String(s, "name", "control scheme", true), String(s, "bindingGroup", "control scheme"), {}};
      if (s.contains("devices")) {
        for (const Json& d : Array(s, "devices", "control scheme")) {
          scheme.devices.push_back({String(d, "devicePath", "scheme device", true), Bool(d, "isOptional", "scheme device"),
                                    Bool(d, "isOR", "scheme device")});
        }
      }
      asset->schemes_.push_back(std::move(scheme));
    }
  }
  return asset;
}

}  // namespace platform
