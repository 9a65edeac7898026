#pragma once
// A small class that archives itself, for the archive tests: text, numbers, children held
// strongly, a parent held weakly (written conditionally) and one strongly held object that
// several nodes may share.

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"

class ArchiveTestNode : public NSObject {
  NS_CLASS(ArchiveTestNode, NSObject)
 public:
  // Nodes alive now: a decode that leaves some behind has made a loop of strong references.
  static inline int live = 0;
  ArchiveTestNode() { ++live; }
  ~ArchiveTestNode() override { --live; }

  Ref<ArchiveTestNode> initWithName(const std::string& name) {
    if (!super::init()) return nullptr;
    name_ = name;
    return self<ArchiveTestNode>();
  }
  Ref<ArchiveTestNode> addChild(const std::string& name) {
    auto child = alloc<ArchiveTestNode>()->initWithName(name);
    child->parent = self<ArchiveTestNode>();
    children->addObject(child);
    return child;
  }
  ArchiveTestNode* child(NSUInteger i) const { return children->objectAtIndex<ArchiveTestNode>(i).get(); }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override {
    coder.encodeObjectForKey(NSString::stringWithString(name_), "name");
    coder.encodeDoubleForKey(value, "value");
    coder.encodeInt32ForKey(count, "count");
    coder.encodeBoolForKey(flag, "flag");
    coder.encodeObjectForKey(children, "children");
    coder.encodeConditionalObjectForKey(parent.lock(), "parent");
    coder.encodeObjectForKey(shared, "shared");
  }
  Ref<NSObject> initWithCoder(NSCoder& coder) override {
    if (auto text = coder.decodeObjectOfClassForKey<NSString>("name")) name_ = text->string();
    value = coder.decodeDoubleForKey("value");
    count = coder.decodeInt32ForKey("count");
    flag = coder.decodeBoolForKey("flag");
    if (auto list = coder.decodeObjectOfClassForKey<NSArray>("children")) {
      for (const auto& each : *list) {
        if (auto node = std::dynamic_pointer_cast<ArchiveTestNode>(each)) children->addObject(node);
      }
    }
    parent = coder.decodeObjectOfClassForKey<ArchiveTestNode>("parent");
    shared = coder.decodeObjectForKey("shared");
    return self<NSObject>();
  }

  std::string name_;
  double value = 0;
  int32_t count = 0;
  bool flag = false;
  Ref<NSMutableArray> children = NSMutableArray::array();
  Weak<ArchiveTestNode> parent;
  Ref<NSObject> shared;
};

// The same node under the name an older archive gave its class.
class OldArchiveTestNode : public ArchiveTestNode {
  NS_CLASS(OldArchiveTestNode, ArchiveTestNode)
};

// An object that does not archive itself.
class UnarchivableTestObject : public NSObject {
  NS_CLASS(UnarchivableTestObject, NSObject)
};
