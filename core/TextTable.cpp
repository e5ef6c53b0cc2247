/*
 * Loads one language of an XML resource into a static table shared by all callers and answers key
 * lookups from it. Both load functions drop the previous texts even when they fail, so two
 * languages never mix.
 */
#include "core/TextTable.h"

#include "platform/store/TextResources.h"
#include "platform/xml/XmlDocument.h"

namespace tonepath {

bool TextTable::LoadLanguage(std::string_view languageName) {
  const std::optional<std::string> resource = platform::TextResources::Load(resourceName);
  if (!resource) {
    texts.clear();
    return false;
  }
  return LoadLanguageFrom(*resource, languageName);
}

bool TextTable::LoadLanguageFrom(std::string_view xmlText, std::string_view languageName) {
  texts.clear();
  const std::optional<platform::XmlDocument> document = platform::XmlDocument::Parse(xmlText);
  if (!document) return false;
  const platform::XmlNode* language = document->root().FirstChildElement(languageName);
  // An absent language counts as success, so the caller gets true and lookups then give the
  // missing text.
  if (!language) return true;
  for (const platform::XmlNode& entry : language->children) {
    // Blank text between entries is layout, not content.
    if (entry.IsWhitespaceText()) continue;
    if (entry.kind != platform::XmlNode::Kind::Element) return false;
    // emplace leaves the first text of a repeated key untouched and reports no insertion, which
    // ends the load.
    if (!texts.emplace(entry.Attribute("name").value_or(""), entry.InnerText()).second) return false;
  }
  return true;
}

std::string TextTable::GetText(std::string_view key) {
  auto it = texts.find(std::string(key));
  return it == texts.end() ? std::string(missingText) : it->second;
}

}  // namespace tonepath
