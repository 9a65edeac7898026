#pragma once
// Views that rebuild or refresh their content when told.

class QVReloadableViewProtocol {
 public:
  virtual ~QVReloadableViewProtocol() = default;
  virtual void qvReloadData() = 0;
};
