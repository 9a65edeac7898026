#pragma once
// Messages the user must see, in an alert titled "Alert" with one "OK" button; some only once per run.
//
// Alerts are shown by a presenter that the user interface installs. Until one is installed (the
// engine's tests, the command-line tools), every alert is recorded instead, so that what would be
// shown can be read back.

#include <functional>
#include <string>
#include <vector>

namespace UIAlertView_additions {

// Shows the alert; call it on the main thread.
void mainThreadAlertWithText(const std::string& text);
// Writes the text to the system log and shows the alert; callable from any thread.
void alertWithText(const std::string& text);
// Shows a given text at most once per run.
void oneShotAlertWithText(const std::string& text);

// The user interface's way of showing an alert; an empty presenter means "record only".
using AlertPresenter = std::function<void(const std::string& text)>;
void setAlertPresenter(AlertPresenter presenter);

// Every alert text shown so far in this run, in order.
std::vector<std::string> shownAlertTexts();
// For tests: forgets the texts shown, including which one-shot texts were already used.
void resetShownAlertsForTesting();

}  // namespace UIAlertView_additions
