/*
 * Parses text with pugixml and copies the result into XmlNode values. Parse loads the text, takes
 * the document element and has Convert copy it depth first. The copies own their strings, so the
 * tree stays valid when the pugixml document is destroyed at the end of Parse. The lookups and
 * InnerText work on that tree alone.
 */
#include "platform/xml/XmlDocument.h"

#include <pugixml.hpp>

namespace platform {

namespace {

bool Convert(const pugi::xml_node& from, XmlNode& to, int depth) {
  // The document element is at depth 0, so depth 256 still converts and 257 fails. This also
  // bounds the recursion of AppendText over a parsed tree.
  if (depth > XmlDocument::maxDepth) return false;
  switch (from.type()) {
    case pugi::node_element:
      to.kind = XmlNode::Kind::Element;
      to.name = from.name();
      for (const pugi::xml_attribute& attribute : from.attributes()) to.attributes.emplace_back(attribute.name(), attribute.value());
      for (const pugi::xml_node& child : from.children()) {
        // Filled in place: the deeper calls grow the child's own vector, so the reference to it
        // stays valid.
        to.children.emplace_back();
        if (!Convert(child, to.children.back(), depth + 1)) return false;
      }
      return true;
    case pugi::node_pcdata:
    case pugi::node_cdata:
      to.kind = XmlNode::Kind::Text;
      to.value = from.value();
      return true;
    case pugi::node_comment:
      to.kind = XmlNode::Kind::Comment;
      to.value = from.value();
      return true;
    default:
      to.kind = XmlNode::Kind::Other;
      return true;
  }
}

// Goes in document order: "x", a child element holding "y", a comment, then "z" give "xyz".
void AppendText(const XmlNode& node, std::string& out) {
  if (node.kind == XmlNode::Kind::Text) out += node.value;
  for (const XmlNode& child : node.children) AppendText(child, out);
}

}  // namespace

std::optional<std::string> XmlNode::Attribute(std::string_view attributeName) const {
  for (const auto& [key, text] : attributes) {
    if (key == attributeName) return text;
  }
  return std::nullopt;
}

const XmlNode* XmlNode::FirstChildElement(std::string_view elementName) const {
  for (const XmlNode& child : children) {
    if (child.kind == Kind::Element && child.name == elementName) return &child;
  }
  return nullptr;
}

std::string XmlNode::InnerText() const {
  std::string text;
  AppendText(*this, text);
  return text;
}

bool XmlNode::IsWhitespaceText() const {
  if (kind != Kind::Text) return false;
  // Empty text counts as whitespace too, since the search finds nothing.
  return value.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
  auto fail = [error](std::string message) -> std::optional<XmlDocument> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  pugi::xml_document document;
  // By default pugixml drops comments and text nodes made only of whitespace; the two added flags
  // keep them.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) return fail(std::string("XML: ") + result.description() + " at offset " + std::to_string(result.offset));
  const pugi::xml_node element = document.document_element();
  if (!element) return fail("XML: no document element");
  XmlDocument parsed;
  if (!Convert(element, parsed.root_, 0)) return fail("XML: nested deeper than the limit");
  return parsed;
}

}  // namespace platform
