#pragma once

// A parsed XML document as a plain tree of nodes (elements, text, comments, others), read once from
// text by the XML library and then independent of it. Whitespace inside text is kept as written, so an
// element's InnerText is exactly the concatenation of all text inside it, tags removed.
//
//   auto doc = platform::XmlDocument::Parse(text, &error);
//   for (const XmlNode& child : doc->root().children) if (child.kind == XmlNode::Kind::Element) ...

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct XmlNode {
  enum class Kind { Element, Text, Comment, Other };

  Kind kind = Kind::Element;
  std::string name;   // element name; empty for other kinds
  std::string value;  // text or comment content; empty for elements
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlNode> children;

  // The value of the attribute, or nullopt when the element has none of that name.
  std::optional<std::string> Attribute(std::string_view attributeName) const;
  // The first child element of that name, or nullptr.
  const XmlNode* FirstChildElement(std::string_view elementName) const;
  std::string InnerText() const;
  bool IsWhitespaceText() const;
};

class XmlDocument {
 public:
  static constexpr int maxDepth = 256;

  // nullopt (and a message in *error) for text that is not well-formed XML or is nested too deep.
  static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

  // The document element.
  const XmlNode& root() const { return root_; }

 private:
  XmlNode root_;
};

}  // namespace platform
