#!/usr/bin/env bash
# Remakes the text-file fixtures of the encoding tests with iconv.
set -euo pipefail
cd "$(dirname "$0")"
printf '\xef\xbb\xbfa\r\nb' > utf8-bom-crlf.txt
printf 'a\r\nb' > ansi-crlf.txt
printf 'Труба отопления\r\nОпора\n' | iconv -f UTF-8 -t WINDOWS-1251 > ansi-cyrillic.txt
{ printf '\xff\xfe'; printf 'Труба отопления\nОпора' | iconv -f UTF-8 -t UTF-16LE; } > utf16le-bom.txt
{ printf '\xfe\xff'; printf 'Труба отопления\nОпора' | iconv -f UTF-8 -t UTF-16BE; } > utf16be-bom.txt
printf 'Труба отопления\nОпора' | iconv -f UTF-8 -t UTF-16BE > utf16be-nobom.txt
{ printf '\xff\xfe'; printf 'a\r\n😀\n' | iconv -f UTF-8 -t UTF-16LE; } > utf16le-pair.txt
{ printf '\xef\xbb\xbf'; printf 'Труба\r\nОпора\n'; } > utf8-bom-cyrillic.txt
printf 'Труба\n' > utf8-nobom.txt
{ printf '\xef\xbb\xbf'; printf 'first\nsec\xffond\nthird\n'; } > utf8-invalid.txt
# A high surrogate followed by "x" on the second line.
{ printf '\xff\xfe'; printf 'first\n' | iconv -f UTF-8 -t UTF-16LE; printf '\x00\xd8x\x00\n\x00'
  printf 'third\n' | iconv -f UTF-8 -t UTF-16LE; } > utf16le-lone-surrogate.txt
