#pragma once
// Text rows of a settings table. A QVTextSettingsCell shows a wrapped text; a tap opens a page
// (QVTextTableViewController) of the text its getter gives or of the "txt" resource it names, when
// there is one. Its three kinds of action rows open something else instead:
//   - QVTextSettingsCellWithSelector: the settings controller performs a registered action by name;
//   - QVTextSettingsCellWithSubcontroller and QVSubtableSettingsCell: a new screen of the class of
//     that registered name is made with its plain initialiser and pushed (an unregistered name, or
//     none, pushes nothing).

#include <memory>
#include <optional>
#include <string>

#include "QVLibrary/Classes/foundation/QVGetTextProtocol.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class UILabel;

class QVTextSettingsCell : public QVGenericSettingsCell, public QVSettingsCellSelectionHandling {
  NS_CLASS(QVTextSettingsCell, QVGenericSettingsCell)
 public:
  // Texts longer than this take the large font on a tablet.
  static constexpr std::size_t kLongText = 300;
  // Rows are at least this high.
  static constexpr CGFloat kMinimumHeight = 50;

  // A file name with characters gives the disclosure indicator.
  Ref<QVTextSettingsCell> initWithTextFile(const std::string& text, const std::string& file);
  Ref<QVTextSettingsCell> initWithText(const std::string& text) { return initWithTextFile(text, ""); }
  Ref<QVTextSettingsCell> initWithTextSubviewTextGetter(const std::string& text,
                                                        std::shared_ptr<QVGetTextProtocol> getter);

  Ref<UILabel> settingsTextLabel() const { return label_; }
  const std::string& file() const { return file_; }
  const std::string& subviewTitle() const { return subviewTitle_; }
  void setSubviewTitle(const std::string& title) { subviewTitle_ = title; }
  // Adds, on first use, a label at the right in the 16-point font; later texts are stored, but the
  // label keeps its first one.
  void setRightText(const std::string& text);
  const std::string& rightText() const { return rightText_; }

  // The height of a row of width W: the text wrapped within W − 2m (m 50 when W > 650, else 10) and
  // 2000 points, plus 16; at least 50.
  CGFloat desiredHeightForWidth(CGFloat width) const;
  // The text of the page a tap opens: the getter's; else the named "txt" resource (a name with a
  // "." that is not found is cut before it, kept so, and looked up again), read as UTF-8; else none.
  std::optional<std::string> getSubviewText();

  void cellSelectedWithController(const Ref<UIViewController>& controller) override;
  // (right label, text label) with a right text; none without.
  std::vector<Ref<UIView>> subviewArrayForLayout() override;
  void layoutSubviews() override;

 private:
  CGSize textSizeForWidth(CGFloat width) const;

  Ref<UILabel> label_;
  Ref<UILabel> rightLabel_;
  std::string rightText_;
  std::string file_;
  std::string subviewTitle_;
  std::shared_ptr<QVGetTextProtocol> getter_;
};

class QVTextSettingsCellWithSelector : public QVTextSettingsCell {
  NS_CLASS(QVTextSettingsCellWithSelector, QVTextSettingsCell)
 public:
  // The disclosure indicator; no selector does nothing.
  Ref<QVTextSettingsCellWithSelector> initWithTextSelector(const std::string& text, const std::optional<SEL>& selector);
  Ref<QVTextSettingsCellWithSelector> initWithText(const std::string& text) {
    return initWithTextSelector(text, std::nullopt);
  }
  const std::optional<SEL>& selector() const { return selector_; }
  // The controller performs the action.
  void cellSelectedWithController(const Ref<UIViewController>& controller) override;

 private:
  std::optional<SEL> selector_;
};

class QVTextSettingsCellWithSubcontroller : public QVTextSettingsCell {
  NS_CLASS(QVTextSettingsCellWithSubcontroller, QVTextSettingsCell)
 public:
  // The disclosure indicator.
  Ref<QVTextSettingsCellWithSubcontroller> initWithTextSubcontrollerClass(const std::string& text,
                                                                          const std::string& className);
  const std::string& subcontrollerClassName() const { return className_; }
  void cellSelectedWithController(const Ref<UIViewController>& controller) override;

 private:
  std::string className_;
};

class QVSubtableSettingsCell : public QVTextSettingsCell {
  NS_CLASS(QVSubtableSettingsCell, QVTextSettingsCell)
 public:
  // The disclosure indicator.
  Ref<QVSubtableSettingsCell> initWithTextSubcontrollerClassName(const std::string& text, const std::string& className);
  const std::string& subcontrollerClassName() const { return className_; }
  void cellSelectedWithController(const Ref<UIViewController>& controller) override;

 private:
  std::string className_;
};
