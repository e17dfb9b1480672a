#pragma once

#include "Classes/Singleton.h"
#include "Classes/Text.h"

namespace mirthvale::kavoFramework {

/// The kit's spelling of `Singleton`.
template <class T>
struct SingleTon {
  static T* getInstance() { return Singleton<T>::GetInstance(); }
};

/// Has the engine look for files in the folders of the resolution and the language in use, the
/// most specific first: "res-hd-en", "res-hd", "res-normal-en", "res-normal".
class Localization : public SingleTon<Localization> {
 public:
  /// Sets the engine's search paths, so the screen metrics must be known by now.
  Localization() { _initSearchPath(); }

  /// Searches each of `paths` in each of those folders instead. No "/" is put between the two.
  void setSearchPaths(const Texts& paths) const;

 private:
  void _initSearchPath();

  std::string m_sSearchPath = "res";
  std::string m_sDefaultPath = "res-normal";
  Texts m_vSearchPaths;
};

}  // namespace mirthvale::kavoFramework
