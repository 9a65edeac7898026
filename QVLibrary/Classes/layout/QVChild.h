#pragma once
// An object that holds its parent weakly, and the interface of everything that has a parent.

#include "QVLibrary/Classes/layout/QVNamedObject.h"

class QVChildProtocol {
 public:
  virtual ~QVChildProtocol() = default;
  virtual Ref<NSObject> parent() const = 0;
  virtual void setParent(const Ref<NSObject>& parent) = 0;
};

class QVChild : public QVNamedObject, public QVChildProtocol {
  NS_CLASS(QVChild, QVNamedObject)
 public:
  Ref<QVNamedObject> init() override { return initWithParent(nullptr); }
  virtual Ref<QVNamedObject> initWithParent(const Ref<NSObject>& parent);
  // initWithParent, then every entry sets the declared property of the same name. Each key and
  // each property type goes to the system log; keys without a property and types that are neither
  // numbers nor objects are skipped without a report.
  virtual Ref<QVNamedObject> initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);

  Ref<NSObject> parent() const override { return parent_.lock(); }
  void setParent(const Ref<NSObject>& parent) override { parent_ = parent; }

  // A child archives nothing of its own: subclasses write their fields, and owners set the parent
  // again after reading.
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder&) const override {}
  Ref<NSObject> initWithCoder(NSCoder&) override { return super::init(); }

 private:
  Weak<NSObject> parent_;
};
