/*
 * Hands out the shared settings and the shared name list, so that callers of sharedInstance work
 * on the same state.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVMultiplayerModel.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(QVMultiplayerModel);
NS_REGISTER_CLASS(QVLocalMultiplayerInfo);

Ref<QVMultiplayerModel> QVMultiplayerModel::sharedInstance() { return sharedInstanceOf<QVMultiplayerModel>(); }

Ref<QVLocalMultiplayerInfo> QVLocalMultiplayerInfo::sharedInstance() {
  return sharedInstanceOf<QVLocalMultiplayerInfo>();
}
