#include "Classes/calculator/UIAlertView_additions_Presenter.h"

#include "Platform/Foundation/dispatch.h"
#include "Platform/UIKit/UIAlertView.h"

namespace UIAlertView_additions {

void installAlertViewPresenter() {
  setAlertPresenter([](const std::string& text) {
    // Posted even from the main thread: an alert raised in the middle of an evaluation shows
    // once the evaluation has returned, and no thread ever waits for another.
    dispatch_async_main([text] {
      auto alert = alloc<UIAlertView>()->initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles("Alert", text,
                                                                                                        {}, "OK", {});
      alert->show();
    });
  });
}

}  // namespace UIAlertView_additions
