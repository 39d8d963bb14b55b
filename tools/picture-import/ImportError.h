#pragma once
// What the importer cannot read: the element it stopped at and why.
#include <stdexcept>
#include <string>

namespace picture_import {

class ImportError : public std::runtime_error {
  public:
    ImportError(std::string element, std::string reason)
        : std::runtime_error(element.empty() ? reason : element + ": " + reason),
          element_(std::move(element)),
          reason_(std::move(reason)) {}
    const std::string& element() const { return element_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string element_, reason_;
};

}  // namespace picture_import
