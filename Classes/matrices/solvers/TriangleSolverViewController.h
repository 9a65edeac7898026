#pragma once
// The triangle solver tab: a status line saying what to do or how many triangles fit, the drawing
// of the triangle, and the grid of the six measures with the area. Typing a measure solves the
// shared triangle at once; a tap on the drawing shows the other of two solutions; "Clear" starts
// over. The three views move up while the system keyboard shows on a phone.

#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIViewController.h"

class NSNotification;
class TriangleDataView;
class TriangleView;
class UILabel;

class TriangleSolverViewController : public UIViewController, public UITextFieldDelegate {
  NS_CLASS(TriangleSolverViewController, UIViewController)
 public:
  Ref<TriangleSolverViewController> init() { return initWithNibNameBundle("", nullptr); }
  Ref<TriangleSolverViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  Ref<UIViewController> initByName() override { return init(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillLayoutSubviews() override;
  // The whole screen is built again for the new orientation.
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;

  void createSolver();
  void layoutViews();
  void reset();
  void clearButtonPressed();
  void updateEverything();
  void updateNSolutionsLabel();
  void respondersResign();

  // Editing a solved triangle starts a new problem from an untyped field and keeps the typed values
  // from a typed one; the end of an edit stores the value and solves.
  void textFieldDidBeginEditing(const Ref<UITextField>& field) override;
  void textFieldDidEndEditing(const Ref<UITextField>& field) override;
  bool textFieldShouldReturn(const Ref<UITextField>& field) override;
  // A tap on the drawing toggles between two solutions; a tap elsewhere ends editing.
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;

  // The centre holds the screen weakly, so a released screen hears nothing more.
  void keyboardWillShow(const Ref<NSNotification>& notification);
  void keyboardWillHide(const Ref<NSNotification>& notification);
  // Moves the three views by the distance (negative is up) in one animation.
  void scroll(CGFloat distance);
  CGFloat scrollUpDistance() const;

  // The value a field's text stands for: −1 for empty, negative or not finite text, the leading
  // number otherwise (0 when the text starts with none).
  static double valueOfFieldText(const std::string& text);

  CGFloat qvqv_scaleFactor() const;
  CGFloat nSolutionsLabelY() const;
  CGRect nSolutionsLabelFrame() const;
  CGRect triangleViewFrame() const;
  CGRect triangleDataViewFrame() const;

  Ref<TriangleView> triangleView() const { return triangleView_; }
  Ref<TriangleDataView> triangleDataView() const { return triangleDataView_; }
  Ref<UILabel> nSolutionsLabel() const { return nSolutionsLabel_; }
  bool viewIsRaisedForKeyboard() const { return viewIsRaisedForKeyboard_; }

 private:
  void observeKeyboard();
  void stopObservingKeyboard();

  Ref<TriangleView> triangleView_;
  Ref<TriangleDataView> triangleDataView_;
  Ref<UILabel> nSolutionsLabel_;
  bool viewIsRaisedForKeyboard_ = false;
};
