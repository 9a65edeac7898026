/*
 * Holds which two columns a scatter plot pairs and works out the graph window that frames them.
 * The caller passes in the points and the view size; graphInfoWithPointArraySize returns the
 * cached window if it still fits that size, and otherwise computes one and caches it. The cache is
 * not tied to the points or the columns, so after either changes the old window stays until
 * clearCache is called or the size changes. The dataset is a shared reference, which the owner
 * rebinds after a copy.
 */
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXDoublePointArray.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace {
const char* const kDatasetKey = "dataset";
const char* const kColumnXKey = "iDataColumnX";
const char* const kColumnYKey = "iDataColumnY";
const char* const kDotRadiusKey = "dotRadius";
const char* const kRegressionModelKey = "regressionSettingsModel";
const char* const kGraphInfoKey = "cacheGraphInfo";
// Written by older versions only.
const char* const kOldRegressionModeKey = "regressionMode";

// A range this small is widened by 1 on each side, so that the window has room.
constexpr double kSmallestRange = 1e-8;

// The least and greatest finite value of one coordinate (0 and 0 when there is none), widened
// when they are too close.
template <class Coordinate>
std::pair<double, double> finiteRange(const std::vector<QVDoublePoint>& points, Coordinate coordinate) {
  // Starting with lo at plus infinity and hi at minus infinity lets the first finite value replace
  // both.
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (const auto& p : points) {
    const double v = coordinate(p);
    if (!std::isfinite(v)) continue;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // lo is still above hi only when no finite value was seen.
  if (lo > hi) lo = hi = 0;
  // A single value 5 gives 4 to 6, and no values at all give -1 to 1, so the window does not
  // collapse to zero width.
  if (hi - lo <= kSmallestRange) return {lo - 1, hi + 1};
  return {lo, hi};
}

double defaultDotRadius() { return UIDevice_QVAdditions::qvIsPad() ? 5 : 3; }
}  // namespace

Ref<HXStatDatasetBivarPlotState> HXStatDatasetBivarPlotState::initWithDataset(const Ref<HXStatDataset>& dataset) {
  super::init();
  dataset_ = dataset;
  reset();
  // Cleared separately because reset leaves the window alone.
  cacheGraphInfo_ = QVGraphInfo{};
  return self<HXStatDatasetBivarPlotState>();
}

void HXStatDatasetBivarPlotState::reset() {
  iDataColumnX_ = 0;
  iDataColumnY_ = 1;
  dotRadius_ = defaultDotRadius();
  regressionMode_ = 0;
  // A new model object is made rather than the old one changed, so anything still holding the old
  // model no longer affects this state.
  regressionModel_ = alloc<HXRegressionSettingsModel>()->init();
}

// Looks the column up without creating it, so drawing a plot does not add columns to the dataset.
// The result is null when there is no dataset or no such column.
Ref<HXStatDatasetDataColumn> HXStatDatasetBivarPlotState::dataColumnX() const {
  return dataset_ ? dataset_->existingColumnAtIndex(iDataColumnX_) : nullptr;
}

Ref<HXStatDatasetDataColumn> HXStatDatasetBivarPlotState::dataColumnY() const {
  return dataset_ ? dataset_->existingColumnAtIndex(iDataColumnY_) : nullptr;
}

void HXStatDatasetBivarPlotState::setDotRadius(double radius) {
  // A radius of 12 is kept as 10, and 0.1 as 0.5.
  const double kept = std::clamp(radius, kMinDotRadius, kMaxDotRadius);
  if (kept != dotRadius_) dotRadius_ = kept;
}

bool HXStatDatasetBivarPlotState::graphInfoIsUsable(const QVGraphInfo& info) {
  // The strict comparisons also reject a window of zero width or height, which passes the finite
  // tests.
  return std::isfinite(info.xMin) && std::isfinite(info.xMax) && std::isfinite(info.yMin) && std::isfinite(info.yMax) &&
         info.xMin < info.xMax && info.yMin < info.yMax;
}

QVGraphInfo HXStatDatasetBivarPlotState::graphInfoWithPointArraySize(const Ref<HXDoublePointArray>& points,
                                                                     CGSize size) {
  // These are the same float values that makeGraphInfo receives below, so the exact comparison
  // with the cached size matches when the view has not changed.
  const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  const QVGraphInfo& cached = cacheGraphInfo_;
  // The usability test matters because the cache can come from an archive or from
  // setCacheGraphInfo, and neither checks the bounds.
  if (!graphInfoIsZero(cached) && cached.graphWidthInPoints == w && cached.graphHeightInPoints == h &&
      graphInfoIsUsable(cached)) {
    return cached;
  }
  // Cells that do not evaluate give NaN or infinite coordinates; they must not frame the window.
  static const std::vector<QVDoublePoint> kNoPoints;
  const auto& list = points ? points->pointArray() : kNoPoints;
  const auto [xMin, xMax] = finiteRange(list, [](const QVDoublePoint& p) { return p.x; });
  const auto [yMin, yMax] = finiteRange(list, [](const QVDoublePoint& p) { return p.y; });
  // Data from 0 to 12 gets a margin of 1 and so a window from -1 to 13. Without points the range
  // -1 to 1 becomes about -1.17 to 1.17.
  const double dx = (xMax - xMin) / 12, dy = (yMax - yMin) / 12;
  QVGraphInfo window = makeGraphInfo(w, h, xMin - dx, xMax + dx, yMin - dy, yMax + dy);
  if (Model::m()->sameScaleXAndY()) {
    window = graphInfoWithEqualScale(window);
    const double equalRange = window.yMax - window.yMin;
    // Puts the lower edge a twelfth of the equal-scale height below the lowest y: with a height of
    // 24 and a lowest y of 0, at -2.
    window.yMin = yMin - equalRange / 12;
    // Data much taller than the equal-scale window would leave yMax below the moved yMin.
    if (window.yMax <= window.yMin) window.yMax = window.yMin + equalRange;
  }
  cacheGraphInfo_ = window;
  return window;
}

std::string HXStatDatasetBivarPlotState::xVariableNameIncludingWordColumnIfPlaceholder(bool includeWordColumn) const {
  // The index is passed along with the column because the column may be null. Index 1 without a
  // header gives "B", or "Column B" when the word is asked for.
  return HXStatDatasetDataColumn::headerOrPlaceholderOfColumn(dataColumnX(), iDataColumnX_, includeWordColumn);
}

std::string HXStatDatasetBivarPlotState::yVariableNameIncludingWordColumnIfPlaceholder(bool includeWordColumn) const {
  return HXStatDatasetDataColumn::headerOrPlaceholderOfColumn(dataColumnY(), iDataColumnY_, includeWordColumn);
}

// The dataset is shared with the source, while the regression model is copied so that changing one
// state's regression leaves the other's alone. A source without a model gives a new one, so the
// copy has a model to work with.
void HXStatDatasetBivarPlotState::copyIvarsFrom(const HXStatDatasetBivarPlotState& other) {
  dataset_ = other.dataset_;
  iDataColumnX_ = other.iDataColumnX_;
  iDataColumnY_ = other.iDataColumnY_;
  regressionMode_ = other.regressionMode_;
  regressionModel_ = other.regressionModel_ ? cast<HXRegressionSettingsModel>(other.regressionModel_->copy())
                                            : alloc<HXRegressionSettingsModel>()->init();
}

Ref<NSObject> HXStatDatasetBivarPlotState::copy() const {
  // Initialising with no dataset supplies the default radius and the empty window, which
  // copyIvarsFrom does not touch.
  auto state = alloc<HXStatDatasetBivarPlotState>()->initWithDataset(nullptr);
  state->copyIvarsFrom(*this);
  return state;
}

void HXStatDatasetBivarPlotState::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(dataset_, kDatasetKey);
  coder.encodeIntegerForKey(iDataColumnX_, kColumnXKey);
  coder.encodeIntegerForKey(iDataColumnY_, kColumnYKey);
  coder.encodeDoubleForKey(dotRadius_, kDotRadiusKey);
  // The regression choice is saved through the model. regressionMode_ itself is not written, and
  // its old key is only read.
  coder.encodeObjectForKey(regressionModel_, kRegressionModelKey);
  NSCoder_QVGraphInfoAdditions::encodeQVGraphInfoForKey(coder, cacheGraphInfo_, kGraphInfoKey);
}

Ref<NSObject> HXStatDatasetBivarPlotState::initWithCoder(NSCoder& coder) {
  super::init();
  dataset_ = coder.decodeObjectOfClassForKey<HXStatDataset>(kDatasetKey);
  iDataColumnX_ = coder.decodeIntegerForKey(kColumnXKey);
  iDataColumnY_ = coder.decodeIntegerForKey(kColumnYKey);
  // An archived radius is taken as it is; the limits apply to later settings.
  dotRadius_ = coder.decodeDoubleForKey(kDotRadiusKey);
  auto oldName = coder.decodeObjectOfClassForKey<NSString>(kOldRegressionModeKey);
  regressionMode_ = regressionTypeFromName(oldName ? oldName->string().c_str() : nullptr);
  regressionModel_ = coder.decodeObjectOfClassForKey<HXRegressionSettingsModel>(kRegressionModelKey);
  // The old mode is moved into a model only when the archive has none, so an archived model takes
  // precedence over the older key.
  if (!regressionModel_) {
    regressionModel_ = alloc<HXRegressionSettingsModel>()->init();
    regressionModel_->setRegressionMode(regressionMode_);
  }
  // The window is restored unchecked here; graphInfoWithPointArraySize tests it before reuse and
  // computes another if it does not serve.
  cacheGraphInfo_ = NSCoder_QVGraphInfoAdditions::decodeQVGraphInfoForKey(coder, kGraphInfoKey);
  return self<HXStatDatasetBivarPlotState>();
}

NS_REGISTER_CLASS(HXStatDatasetBivarPlotState);
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetBivarPlotState, iDataColumnX, &HXStatDatasetBivarPlotState::iDataColumnX,
                               &HXStatDatasetBivarPlotState::setIDataColumnX);
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetBivarPlotState, iDataColumnY, &HXStatDatasetBivarPlotState::iDataColumnY,
                               &HXStatDatasetBivarPlotState::setIDataColumnY);
// Writes through the registered property go to setDotRadius and are held to the same limits as
// direct calls.
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetBivarPlotState, dotRadius, &HXStatDatasetBivarPlotState::dotRadius,
                               &HXStatDatasetBivarPlotState::setDotRadius);
