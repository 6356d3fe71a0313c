#!/bin/sh
# Enciphers the native SDK's configuration resources from the readable sources beside them:
# assets/Resources/<Name>.source.json -> assets/Resources/<Name>.bytes, for JVOtherSDKCfg,
# JVAnalyticsCfg and JVADSCfg, with `lockwyn cipher` and the game's launch key.
#
#   tools/sdk/make_sdk_configs.sh [path/to/lockwyn]
#
# The SDK reads these texts; the game deciphers them and passes them on unread. The desktop SDK
# takes its simulated ad network's settings from the "desktop" member of JVADSCfg (see
# sdk/desktop/DesktopAdsConfig.h). A build with another launch key (the LaunchSettings asset)
# sets LOCKWYN_LAUNCH_KEY, as the game does; the tests check the committed files against the
# default key.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
lockwyn=${1:-$root/build-test/app/lockwyn}
key=${LOCKWYN_LAUNCH_KEY:-tkwuzemrp857962}
resources=$root/assets/Resources

if [ ! -x "$lockwyn" ]; then
  echo "make_sdk_configs: no lockwyn executable at $lockwyn (build first or pass its path)" >&2
  exit 2
fi

for name in JVOtherSDKCfg JVAnalyticsCfg JVADSCfg; do
  "$lockwyn" cipher encrypt --key "$key" "$resources/$name.source.json" "$resources/$name.bytes"
  echo "$name.bytes"
done
