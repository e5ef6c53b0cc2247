/*
 * Parses short XML strings and checks the node tree that comes back, or that parsing gives no
 * document for text it must refuse.
 */
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::XmlDocument;
using platform::XmlNode;

TEST(XmlDocument, KeepsTextCommentsAndAttributes) {
  std::string error;
  const auto doc = XmlDocument::Parse("<r a=\"1\"><e n=\"k\"> x <b>y</b><![CDATA[<z>]]></e><!--c--></r>", &error);
  ASSERT_TRUE(doc.has_value()) << error;
  const XmlNode& root = doc->root();
  EXPECT_EQ(root.name, "r");
  EXPECT_EQ(root.Attribute("a"), "1");
  EXPECT_EQ(root.Attribute("b"), std::nullopt);
  const XmlNode* entry = root.FirstChildElement("e");
  ASSERT_NE(entry, nullptr);
  // Text is joined in document order through child elements and CDATA: " x ", then "y", then "<z>"
  // with its brackets kept literally.
  EXPECT_EQ(entry->InnerText(), " x y<z>");
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[1].kind, XmlNode::Kind::Comment);
  EXPECT_EQ(root.FirstChildElement("missing"), nullptr);
}

TEST(XmlDocument, RefusesMalformedOrTooDeepText) {
  // In order: no input, an unclosed element, a mismatched end tag, text without a root element,
  // and an unquoted attribute value.
  for (const char* text : {"", "<a>", "<a></b>", "text", "<a x=1/>"}) {
    std::string error;
    EXPECT_FALSE(XmlDocument::Parse(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty());
  }
  // Every tag is closed here, so depth alone can be the reason for the refusal.
  std::string deep;
  for (int i = 0; i < XmlDocument::maxDepth + 2; ++i) deep += "<a>";
  for (int i = 0; i < XmlDocument::maxDepth + 2; ++i) deep += "</a>";
  EXPECT_FALSE(XmlDocument::Parse(deep).has_value());
}

}  // namespace
