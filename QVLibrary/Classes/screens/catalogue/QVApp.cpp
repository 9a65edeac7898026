#include "QVLibrary/Classes/screens/catalogue/QVApp.h"

#include <atomic>

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(QVApp);

namespace {
std::atomic<int32_t> thisApp{0};
}  // namespace

int32_t QVApp::myIDOfThisApp() { return thisApp.load(); }

void QVApp::setMyIDOfThisApp(int32_t identifier) { thisApp.store(identifier); }
