#pragma once
// Where the hives are kept and how they are changed: every change reads the
// stored hive, works on it and replaces the file, all under the hive's lock
// file, so changes by several processes and threads are never lost. Readers
// take no lock: a hive file is only ever replaced whole.

#include <functional>
#include <string>

#include "platform/base/registry/RegistryHive.h"

namespace platform::registry {

enum class HiveName { ClassesRoot, CurrentUser, LocalMachine };

// $KEST_REGISTRY_DIR, else $XDG_CONFIG_HOME/kest/registry, else
// ~/.config/kest/registry.
std::string RegistryFolder();

// The stored hive; a hive never written is empty. ERROR_SUCCESS, ERROR_BADDB
// for a file that is not a hive, or ERROR_REGISTRY_IO_FAILED.
LONG ReadHive(HiveName name, RegistryHive& hive);

// Lets `change` work on the stored hive; when it succeeds and sets `changed`,
// the hive is written back before the lock is released. The result is that
// of `change`, or the error that kept the hive from being read or written
// (ERROR_ACCESS_DENIED when the store may not be written); a failed write
// leaves the stored hive as it was.
using HiveChange = std::function<LONG(RegistryHive& hive, bool& changed)>;
LONG ChangeHive(HiveName name, const HiveChange& change);

}  // namespace platform::registry
