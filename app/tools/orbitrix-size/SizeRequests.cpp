/*
 * Answers one line of JSON with one line of text giving measured sizes, frames or text pieces. The
 * entry point, answer, parses the line and picks a handler by the "sizer" name or, without one, by
 * which of a few other keys is present. The handler reads its fields, builds the objects and
 * usually a style sheet, runs the layout code on them and formats the outcome. Helpers throw a
 * Refusal on a field they cannot use, and answer alone catches it, so handlers only deal with good
 * input. Where frames are reported, the measuring call has to come first, because the frames are
 * read back from the same sizer.
 */
#include "SizeRequests.h"

#include <functional>
#include <map>
#include <vector>

#include "Classes/expression/Expression.h"
#include "Classes/expression/MatrixProtocols.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenList.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/layout/sizers/SizerCalculatorString.h"
#include "Classes/layout/sizers/SizerMatrix.h"
#include "Classes/matrices/Calculation.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSJSONSerialization.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/layout/NSString_QVMultilineAdditions.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"
#include "QVLibrary/Classes/layout/containers/QVMultilineLabel.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerRow.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"
#include "QVLibrary/Classes/layout/views/QVSizableObject.h"

namespace SizeRequests {
namespace {

// A request that cannot be answered; its text becomes the "error:" line.
struct Refusal {
  // Without the "error: " prefix, which answer adds.
  std::string reason;
};

// Sizes, frames and font sizes in the replies all pass through here, so they share one number
// format.
std::string number(double value) { return NSNumberText::shortestDouble(value); }
std::string sizeText(CGSize size) { return number(size.width) + " " + number(size.height); }
std::string rectText(CGRect rect) {
  return number(rect.origin.x) + " " + number(rect.origin.y) + " " + sizeText(rect.size);
}

// An absent key and a value of another class end in the same refusal, because the cast gives null
// for both. The result is therefore never null and callers use it unchecked.
template <class T>
Ref<T> field(const Ref<NSDictionary>& request, const char* key) {
  auto value = cast<T>(request->objectForKey(key));
  if (!value) throw Refusal{std::string("\"") + key + "\" is missing or of the wrong kind"};
  return value;
}

std::string textField(const Ref<NSDictionary>& request, const char* key) {
  return field<NSString>(request, key)->string();
}

double numberField(const Ref<NSDictionary>& request, const char* key) {
  return field<NSNumber>(request, key)->doubleValue();
}

// [n, n, ...] of exactly `count` numbers.
std::vector<double> numbers(const Ref<NSObject>& value, std::size_t count, const char* what) {
  // The cast also covers a missing key, so callers can hand over what objectForKey gave them
  // without looking at it.
  const auto array = cast<NSArray>(value);
  // The count must match exactly: for a size, both [10] and [10, 20, 30] are refused.
  if (!array || array->count() != count)
    throw Refusal{std::string(what) + " needs " + std::to_string(count) + " numbers"};
  std::vector<double> out;
  for (const auto& item : *array) {
    const auto n = cast<NSNumber>(item);
    if (!n) throw Refusal{std::string(what) + " needs numbers"};
    out.push_back(n->doubleValue());
  }
  return out;
}

CGSize sizeOf(const Ref<NSObject>& value, const char* what) {
  const auto n = numbers(value, 2, what);
  return CGSizeMake(n[0], n[1]);
}

// An object whose size comes straight from the request, so that a layout can be measured without
// real content in it. It has neither a parent nor a sheet.
Ref<QVSizableObjectFixed> fixed(const Ref<NSObject>& value, const char* what) {
  return QVSizableObjectFixed::newWithParentStylesheetSize(nullptr, nullptr, sizeOf(value, what));
}

// A sheet in the resources' format; "calculator": true makes a calculator sheet. None given is a
// new default sheet.
Ref<QVStyleSheet> sheetOf(const Ref<NSDictionary>& request) {
  // Read with a plain cast and not with field, since the sheet is optional: a "sheet" that is not
  // a dictionary counts as none given instead of being refused.
  const auto dictionary = cast<NSDictionary>(request->objectForKey("sheet"));
  if (!dictionary) return alloc<QVStyleSheet>()->init();
  // The flag sits inside the sheet's own dictionary, not beside it in the request.
  const auto calculator = cast<NSNumber>(dictionary->objectForKey("calculator"));
  if (calculator && calculator->boolValue()) return alloc<CalculatorStyleSheet>()->initWithDictionary(dictionary);
  return alloc<QVStyleSheet>()->initWithDictionary(dictionary);
}

// The font a caching sizer drew its last text with, else the sheet's.
CGFloat fontSizeAfter(const Ref<QVSizer>& sizer, const Ref<QVStyleSheet>& sheet) {
  // Call this only after measuring, as the cached font is the one left by the last measurement. A
  // sizer of another kind, or one with no cache or no font in it, falls through to the sheet's
  // font.
  if (const auto caching = cast<QVSizerWithAbstractCache>(sizer)) {
    if (const auto font = caching->cache() ? caching->cache()->font() : nullptr) return font->pointSize();
  }
  return QVSizerGeneric::fontOfSheet(sheet)->pointSize();
}

std::string stringSize(const Ref<NSDictionary>& request, bool calculator) {
  const Ref<QVSizer> sizer = calculator ? alloc<SizerCalculatorString>()->init() : alloc<QVSizerString>()->init();
  return sizeText(
      sizer->sizeOfObjectWithStyleSheet(NSString::stringWithString(textField(request, "text")), sheetOf(request)));
}

// Replies with width, height and font size. The same sheet serves the measurement and the fallback
// font, so the two cannot disagree.
std::string multilineSize(const Ref<NSDictionary>& request) {
  const auto sheet = sheetOf(request);
  const Ref<QVSizer> sizer = alloc<QVSizerStringMultiline>()->init();
  const auto text = NSString::stringWithString(textField(request, "text"));
  const CGSize size = sizer->sizeOfObjectWithStyleSheet(text, sheet);
  return sizeText(size) + " " + number(fontSizeAfter(sizer, sheet));
}

std::string valueSize(const Ref<NSDictionary>& request) {
  auto tokens = NSMutableArray::array();
  // Taking each item's description lets a token be written as a JSON number as well as a string.
  for (const auto& item : *field<NSArray>(request, "tokens"))
    tokens->addObject(Token::tokenWithString(item->description()));
  const auto expression = alloc<TokenList>()->initWithTokenArray(tokens)->expression();
  // A missing expression is carried on as a missing value, so both cases meet in the one refusal
  // below.
  const auto value = expression ? expression->expressionValueWithInfoDictionary(nullptr) : nullptr;
  if (!value) throw Refusal{"the entry has no value"};
  const auto sheet = sheetOf(request);
  const auto sizer = value->sizer();
  // A value without a sizer measures 0 by 0, and the font size reported after it is then the
  // sheet's.
  const CGSize size = sizer ? sizer->sizeOfObjectWithStyleSheet(value, sheet) : CGSizeZero;
  return sizeText(size) + " " + number(fontSizeAfter(sizer, sheet));
}

// A row item: a text, {"size": [w, h]} or an array of items.
Ref<NSObject> rowItem(const Ref<NSObject>& item) {
  if (cast<NSString>(item)) return item;
  // Nested arrays are converted recursively, so a refusal at any depth refuses the whole row.
  if (const auto array = cast<NSArray>(item)) {
    auto items = NSMutableArray::array();
    for (const auto& inner : *array) items->addObject(rowItem(inner));
    return items;
  }
  if (const auto dictionary = cast<NSDictionary>(item))
    return NSValue::valueWithCGSize(sizeOf(dictionary->objectForKey("size"), "a row item's \"size\""));
  throw Refusal{"a row item is a text, {\"size\": [w, h]} or an array"};
}

std::string rowLayout(const Ref<NSDictionary>& request) {
  const auto sheet = sheetOf(request);
  // Given an array, rowItem returns an array, so this cast cannot fail.
  const auto items = cast<NSArray>(rowItem(field<NSArray>(request, "items")));
  const auto row = QVRowView::newWithParentStylesheetArray(nullptr, sheet, items);
  const auto sizer = cast<QVSizerRow>(row->sizer());
  // Fills in both the total size and the entry frames read below, so it has to run before them.
  sizer->computeAllWithObjectStylesheet(row, sheet);
  std::string line = sizeText(sizer->size());
  for (const CGRect frame : sizer->rowEntryFrameArray()) line += " | " + rectText(frame);
  return line;
}

// A grid of fixed-size entries, measured as a matrix is.
class FixedEntryGrid : public NSObject, public QVSizableAsMatrixProtocol, public MatrixContainerProtocol {
  NS_CLASS(FixedEntryGrid, NSObject)
 public:
  std::vector<std::vector<Ref<NSObject>>> rows;
  int32_t nRows() const override { return static_cast<int32_t>(rows.size()); }
  // The first row speaks for all of them, which holds because matrixLayout refuses rows of unequal
  // length.
  int32_t nColumns() const override { return rows.empty() ? 0 : static_cast<int32_t>(rows.front().size()); }
  Ref<NSObject> entryAtRowColumn(int32_t row, int32_t column) const override {
    // Row and column must be below nRows and nColumns; the indexing does not check them.
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  // The grid is measured itself; it holds no matrix expression.
  Ref<MatrixExpression> matrix() override { return nullptr; }
};

std::string matrixLayout(const Ref<NSDictionary>& request) {
  const auto matrix = alloc<FixedEntryGrid>();
  for (const auto& rowValue : *field<NSArray>(request, "entries")) {
    const auto row = cast<NSArray>(rowValue);
    // The first row sets the length for the rest: after a row of two entries, a row of three is
    // refused.
    if (!row || (!matrix->rows.empty() && row->count() != matrix->rows.front().size()))
      throw Refusal{"the entries are rows of the same length"};
    std::vector<Ref<NSObject>> entries;
    for (const auto& entry : *row) entries.push_back(fixed(entry, "an entry"));
    matrix->rows.push_back(std::move(entries));
  }
  const int32_t columns = matrix->nColumns();
  const auto sheet = sheetOf(request);
  const auto sizer = cast<SizerMatrix>(alloc<SizerMatrix>()->init());
  // Measuring comes first; the entry frames and the central region are then read from this sizer.
  std::string line = sizeText(sizer->sizeOfObjectWithStyleSheet(matrix, sheet));
  for (int32_t i = 0; i < matrix->nRows(); ++i) {
    // Frames go out row by row: a grid of 2 rows and 3 columns gives six, with the fourth
    // belonging to row 1, column 0.
    for (int32_t j = 0; j < columns; ++j) line += " | " + rectText(sizer->frameOfEntryAtRowColumn(i, j));
  }
  return line + " | central " + rectText(sizer->centralRegion());
}

std::string calculationLayout(const Ref<NSDictionary>& request) {
  const auto calculation = alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, fixed(request->objectForKey("input"), "\"input\""),
      fixed(request->objectForKey("output"), "\"output\""));
  const auto sizer = cast<SizerCalculationContainer>(calculation->sizer());
  // The three frames in the reply are read from the sizer after this call.
  const CGSize size = sizer->sizeOfObjectWithStyleSheet(calculation, sheetOf(request));
  return sizeText(size) + " | input " + rectText(sizer->inputFrame()) + " | operator " +
         rectText(sizer->operatorFrame()) + " | output " + rectText(sizer->outputFrame());
}

std::string components(const Ref<NSDictionary>& request) {
  const auto font = UIFont::systemFontOfSize(numberField(request, "fontSize"));
  if (!font) throw Refusal{"\"fontSize\" must be above 0"};
  // The request gives the line break mode as its raw number. Converting an out-of-range double
  // directly to an integer is undefined in C++, hence the detour through saturatingInt.
  const auto mode = static_cast<NSLineBreakMode>(NSNumberText::saturatingInt(numberField(request, "mode")));
  std::string line;
  for (const auto& piece : NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode(
           textField(request, "components"), numberField(request, "width"), font, mode)) {
    if (!line.empty()) line += "|";
    line += piece;
  }
  return line;
}

// The "multilineLabel" key both selects this handler and holds the text. The reply is the label's
// font size once the frame, the starting font size and the text are set.
std::string multilineLabel(const Ref<NSDictionary>& request) {
  const auto frame = numbers(request->objectForKey("frame"), 4, "\"frame\"");
  const auto label = alloc<QVMultilineLabel>()->initWithParent(nullptr);
  label->setFrame(CGRectMake(frame[0], frame[1], frame[2], frame[3]));
  label->setUnadjustedFontSize(static_cast<float>(numberField(request, "unadjustedFontSize")));
  label->setText(textField(request, "multilineLabel"));
  return number(label->fontSize());
}

std::string container(const Ref<NSDictionary>& request) {
  const auto view =
      QVContainerViewFactory::newViewWithParentDictionary(nullptr, field<NSDictionary>(request, "container"));
  // No view from the factory is an ordinary answer here, not an error.
  if (!view) return "none";
  // A view that does not implement the container protocol is still reported, with array=0.
  const auto* holder = dynamic_cast<const QVContainerViewProtocol*>(view.get());
  return view->className() + " " + rectText(view->frame()) + " subviews=" + std::to_string(view->subviews().size()) +
         " array=" + std::to_string(holder ? holder->subviewArray().size() : 0);
}

}  // namespace

std::string answer(const std::string& line) {
  std::string error;
  const auto request = cast<NSDictionary>(NSJSONSerialization::JSONObjectWithString(line, &error));
  // Valid JSON that is not an object, such as [1, 2], leaves the parser's error empty and gets the
  // fixed text instead.
  if (!request) return "error: " + (error.empty() ? std::string("a request is a JSON object") : error);
  try {
    // "sizer" wins over the other keys. If it is present but not a string, the request falls
    // through to them.
    if (const auto sizer = cast<NSString>(request->objectForKey("sizer"))) {
      // Built once, on the first request that names a sizer. The two lambdas bind the flag of
      // stringSize so that it fits the handlers' common signature.
      static const std::map<std::string, std::function<std::string(const Ref<NSDictionary>&)>> sizers{
          {"string", [](const auto& r) { return stringSize(r, false); }},
          {"calculatorString", [](const auto& r) { return stringSize(r, true); }},
          {"multiline", multilineSize},
          {"value", valueSize},
          {"row", rowLayout},
          {"matrix", matrixLayout},
          {"calculation", calculationLayout},
      };
      const auto found = sizers.find(sizer->string());
      if (found == sizers.end()) return "error: unknown sizer \"" + sizer->string() + "\"";
      return found->second(request);
    }
    // Only the key's presence is tested here; the handler checks its kind. With several of these
    // keys in one request, the first in this order decides.
    if (request->objectForKey("components")) return components(request);
    if (request->objectForKey("multilineLabel")) return multilineLabel(request);
    if (request->objectForKey("container")) return container(request);
    return "error: unknown request";
  } catch (const Refusal& refusal) {
    return "error: " + refusal.reason;
  }
}

}  // namespace SizeRequests
