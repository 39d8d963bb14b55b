#pragma once
// A one-time clean-up of the installation's data folder: twelve small picture-data files with
// fixed names ("20002001s" ... "20002012s") are deleted once; the stored int "p13" remembers it.
#include "engine/core/Component.h"

class p13 : public engine::Behaviour {
  public:
    void Start() override;
};
