# Manual pages and the Debian package of the ten programs.
