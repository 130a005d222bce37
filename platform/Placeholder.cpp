// replaced by the platform core
