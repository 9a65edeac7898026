#pragma once
// A view that reads everything it shows from its models, asked to read and show it again.

class QVUpdateAllProtocol {
 public:
  virtual ~QVUpdateAllProtocol() = default;
  virtual void updateAll() = 0;
};
